#include "ChampionshipWalk.h"

#include "CalendarReport.h"

namespace sferandi {

bool WalkChampionship(std::size_t teamCount, ChampionshipEvents& events) {
    CheckTeamCount(teamCount);
    FixtureTable table(static_cast<std::int32_t>(teamCount));
    events.Begin(table);
    for (std::int32_t day = 1; day <= table.MatchdayCount(); ++day) {
        events.MatchdayOpened(day);
        const Matchday matchday = BuildMatchday(table);
        if (!matchday.complete) {
            events.MatchdayFailed(day);
            return false;
        }
        events.MatchdayCompleted(day, matchday, table);
    }
    return true;
}

}  // namespace sferandi
