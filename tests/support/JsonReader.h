#pragma once

// The calendar read from the driver's JSON with Qt's own JSON parser.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "CalendarRecord.h"

namespace sferandi::testing {

// One entry of "riepilogo".
struct TeamSummaryRecord {
    std::string name;
    std::int32_t home = 0;
    std::int32_t away = 0;
    std::int32_t rests = 0;
    std::int32_t breaks = 0;
    std::int32_t longestRun = 0;
};

struct JsonCalendarRecord {
    std::string generated;  // "generato", ISO 8601 with the offset
    std::string championship;  // "nome", empty when the championship has none
    std::string method;     // "classico" or "berger"
    std::string returnLeg;  // "nessuno", "speculare" or "fide"
    std::vector<std::string> names;
    std::int32_t teamCount = 0;
    std::int32_t matchCount = 0;
    std::int32_t matchdayCount = 0;
    std::int32_t matchesPerMatchday = 0;
    CalendarRecord calendar;
    std::vector<TeamSummaryRecord> summary;  // in team-index order
};

// Throws std::runtime_error when the text is not JSON, or not an object in
// the driver's layout of version 3: every key present with the right type,
// every team's index naming the team of that name in "squadre", matchdays
// numbered 1, 2, ..., "completo" agreeing with "giornata_fallita" (there
// only when the run failed), and no null value anywhere.
JsonCalendarRecord CalendarFromJson(std::string_view text);

}  // namespace sferandi::testing
