#pragma once

// The two forms of one calendar: by team index, as the engine walks it and
// the rules check it, and by name, as the driver's outputs read back show it.

#include <span>
#include <string>

#include "CalendarRecord.h"
#include "JsonReader.h"
#include "RecordedCalendar.h"

namespace sferandi::testing {

// Each team index replaced by its name, the leg by its word ("andata",
// "ritorno"). Requires indices within `names`.
CalendarRecord NamedCalendar(const RecordedCalendar& calendar, std::span<const std::string> names);

// The calendar by team index, each name replaced by its place in `names`,
// under the plan given. Throws std::runtime_error when two teams share a
// name (the index would be ambiguous), a name is not among `names`, or a leg
// is not the driver's word.
RecordedCalendar IndexedCalendar(const CalendarRecord& calendar,
                                 std::span<const std::string> names, const CalendarPlan& plan);

// The same for a JSON output, with the team count, the method, the return
// leg and the counts its header gives; throws too on a word of the header
// that is not the driver's.
RecordedCalendar IndexedCalendar(const JsonCalendarRecord& record);

}  // namespace sferandi::testing
