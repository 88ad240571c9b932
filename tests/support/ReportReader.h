#pragma once

// The calendar read back from the driver's text report, whole or narrowed to
// one team, so that a test of the printed calendar looks at the same record
// as the tests of the CSV and the JSON.

#include <span>
#include <string>
#include <string_view>

#include "CalendarRecord.h"

namespace sferandi::testing {

// A report of a run without dates. The header is passed over. From the
// first matchday on, the text must be its blocks: a blank line, the
// separator, "Giornata: N" (with " (andata)" or " (ritorno)" in a two-leg
// calendar), the match lines "home - away" of two of `names`, perhaps
// "Riposa: name", the separator; or, for the matchday that failed, a blank
// line, the separator, "ERRORE" and the separator. Only the per-team
// summary may follow. Throws
// std::runtime_error, naming the line, on anything else, and on a match line
// that splits into two names in more than one way.
CalendarRecord CalendarFromReport(std::string_view text, std::span<const std::string> names);

}  // namespace sferandi::testing
