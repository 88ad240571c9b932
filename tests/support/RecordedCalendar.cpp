#include "RecordedCalendar.h"

#include <algorithm>

namespace sferandi::testing {

CalendarPlan PlanOf(std::int32_t teamCount, Method method, ReturnLeg returnLeg) {
    const ChampionshipCounts counts = CountsFor(teamCount);
    const std::int32_t legs = returnLeg == ReturnLeg::kNone ? 1 : 2;
    return {method, returnLeg, counts.matchCount * legs, counts.matchdayCount * legs};
}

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
