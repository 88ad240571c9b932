/*
 * Checks the team count, then drives the calendar one matchday at a time and tells the listener
 * about each step. The first leg is built round by round and kept; the second leg is made from
 * those stored rounds with no further pairing work.
 */
#include "ChampionshipWalk.h"

#include <array>
#include <utility>

#include "BergerTable.h"
#include "IndexAt.h"
#include "LegRounds.h"
#include "MatchdayBuilder.h"

namespace sferandi {

namespace {

// Takes the count as text so that the same sentence serves an exact number and "più di 40".
std::string TeamCountMessage(const std::string& teamCount) {
    return "Numero di squadre non valido: " + teamCount + ". Un campionato richiede da " +
           std::to_string(kMinTeams) + " a " + std::to_string(kMaxTeams) + " squadre.";
}

}  // namespace

TeamCountError::TeamCountError(std::size_t teamCount)
    : std::invalid_argument(TeamCountMessage(std::to_string(teamCount))), teamCount_(teamCount) {}

std::string TooManyTeamsMessage() { return TeamCountMessage("più di " + std::to_string(kMaxTeams)); }

void CheckTeamCount(std::size_t teamCount) {
    if (teamCount < static_cast<std::size_t>(kMinTeams) ||
        teamCount > static_cast<std::size_t>(kMaxTeams)) {
        throw TeamCountError(teamCount);
    }
}

bool WalkChampionship(std::size_t teamCount, ChampionshipEvents& events,
                      const CalendarOptions& options) {
    // Must come before the cast and the table: the count is still a size_t here, so a huge value
    // is refused instead of being narrowed to a plausible one.
    CheckTeamCount(teamCount);
    FixtureTable table(static_cast<std::int32_t>(teamCount));
    const std::int32_t dayCount = table.MatchdayCount();
    const std::int32_t legs = options.returnLeg == ReturnLeg::kNone ? 1 : 2;
    events.Begin(table, CalendarPlan{options.method, options.returnLeg,
                                     table.MatchCount() * legs, dayCount * legs});

    // The first leg by round, so the second can mirror it in table order.
    std::array<Matchday, kMaxTeams> rounds{};
    // The classic method ignores the numbering, so a reversal set there must not disturb its round
    // order.
    const bool reversed =
        options.method == Method::kBerger && options.numbering.roundsReversed;
    for (std::int32_t day = 1; day <= dayCount; ++day) {
        events.MatchdayOpened(day, Leg::kFirst);
        const std::int32_t round = FirstLegRound(day, dayCount, options.returnLeg, reversed);
        Matchday matchday = options.method == Method::kBerger
                                ? BergerMatchday(table, round, options.numbering)
                                : BuildMatchday(table);
        if (!matchday.complete) {
            events.MatchdayFailed(day);
            return false;
        }
        events.MatchdayCompleted(day, matchday, table);
        // Filed by round, not by day. With six teams and the kFide leg read forwards, day 4 plays
        // round 5 and day 5 plays round 4, yet the second leg still finds both in table order.
        rounds[At(round - 1)] = matchday;
    }
    if (legs == 2) {
        for (std::int32_t day = 1; day <= dayCount; ++day) {
            const std::int32_t round = SecondLegRound(day, dayCount, options.returnLeg, reversed);
            // Day numbers run on from the first leg: with six teams the second leg opens on
            // matchday 6.
            events.MatchdayOpened(dayCount + day, Leg::kSecond);
            events.MatchdayCompleted(dayCount + day, ReturnMatchday(rounds[At(round - 1)]), table);
        }
    }
    return true;
}

}  // namespace sferandi
