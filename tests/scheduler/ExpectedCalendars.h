#pragma once

// The expected calendars of the small championships, as written in
// fixtures/calendars_2_to_8.txt:
//
//   teams 5
//   0-1, 2-3 | rests 4
//
// "teams N" opens the calendar of N teams; each following line is one
// matchday, in order: its matches in selection order as "first-second" team
// indices, then "| rests T" when a team rests. '#' lines are comments.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "FixtureTable.h"

namespace sferandi::testing {

struct ExpectedMatchday {
    std::vector<Pairing> matches;
    std::int32_t restingTeam = kNoTeam;
};

using ExpectedCalendar = std::vector<ExpectedMatchday>;

// Team count -> its calendar. Throws std::runtime_error naming the line on
// anything it cannot read, so a typo in the fixture cannot pass silently.
std::map<std::int32_t, ExpectedCalendar> ParseCalendars(const std::vector<std::string>& lines);

}  // namespace sferandi::testing
