#include "ChampionshipWalk.h"

#include <array>
#include <utility>

#include "BergerTable.h"
#include "CalendarReport.h"
#include "LegRounds.h"
#include "MatchdayBuilder.h"

namespace sferandi {

namespace {

std::size_t At(std::int32_t i) { return static_cast<std::size_t>(i); }

}  // namespace

bool WalkChampionship(std::size_t teamCount, ChampionshipEvents& events,
                      const CalendarOptions& options) {
    CheckTeamCount(teamCount);
    FixtureTable table(static_cast<std::int32_t>(teamCount));
    const std::int32_t dayCount = table.MatchdayCount();
    const std::int32_t legs = options.returnLeg == ReturnLeg::kNone ? 1 : 2;
    events.Begin(table, CalendarPlan{options.method, options.returnLeg,
                                     table.MatchCount() * legs, dayCount * legs});

    // The first leg by round, so the second can mirror it in table order.
    std::array<Matchday, kMaxTeams> rounds{};
    for (std::int32_t day = 1; day <= dayCount; ++day) {
        events.MatchdayOpened(day, Leg::kFirst);
        const std::int32_t round = FirstLegRound(day, dayCount, options.returnLeg);
        Matchday matchday = options.method == Method::kBerger
                                ? BergerMatchday(table, round, options.numbering)
                                : BuildMatchday(table);
        if (!matchday.complete) {
            events.MatchdayFailed(day);
            return false;
        }
        events.MatchdayCompleted(day, matchday, table);
        rounds[At(round - 1)] = matchday;
    }
    if (legs == 2) {
        for (std::int32_t round = 1; round <= dayCount; ++round) {
            const std::int32_t day = dayCount + round;
            events.MatchdayOpened(day, Leg::kSecond);
            events.MatchdayCompleted(day, ReturnMatchday(rounds[At(round - 1)]), table);
        }
    }
    return true;
}

}  // namespace sferandi
