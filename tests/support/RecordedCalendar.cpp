#include "RecordedCalendar.h"

#include <algorithm>

namespace sferandi::testing {

VenueTally VenueTallyOf(const RecordedCalendar& calendar) {
    const std::int32_t teams = calendar.teamCount;
    VenueTally tally(teams);
    const FixtureTable table(teams);
    for (const RecordedMatchday& recorded : calendar.matchdays) {
        // The tally reads matches as the engine hands them over: a match
        // index of the pair table and which side of it plays at home.
        Matchday matchday;
        for (const MatchSides& match : recorded.matches) {
            const std::int32_t low = std::min(match.home, match.away);
            const std::int32_t high = std::max(match.home, match.away);
            const auto at = static_cast<std::size_t>(matchday.selectedCount++);
            matchday.selected[at] = MatchIndexOf(teams, low, high);
            matchday.secondAtHome[at] = match.home == high;
        }
        matchday.restingTeam = recorded.resting;
        tally.Add(matchday, table);
    }
    return tally;
}

}  // namespace sferandi::testing
