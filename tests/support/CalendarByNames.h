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

// The calendar of a JSON output by team index, with the method, the return
// leg and the counts its header gives. Throws std::runtime_error when two
// teams share a name (the index would be ambiguous), a name is not among
// "squadre", or a word of the header is not the driver's.
RecordedCalendar IndexedCalendar(const JsonCalendarRecord& record);

}  // namespace sferandi::testing
