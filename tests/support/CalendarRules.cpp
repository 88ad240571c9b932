/*
 * Replays a recorded calendar matchday by matchday and collects a line for each rule it breaks, so
 * one run shows several faults at once. The plan's totals are compared first, then each matchday
 * updates tables of pairings met, grounds used and matches played, and the end of the run is
 * judged from those tables. The tables outlive the matchday loop because repeats show up only
 * across matchdays, while the record of who is playing starts afresh each time.
 */
#include "CalendarRules.h"

#include <algorithm>

#include "Findings.h"

namespace sferandi::testing {

namespace {

std::size_t At(std::int32_t i) { return static_cast<std::size_t>(i); }

}  // namespace

std::vector<std::string> BrokenRules(const RecordedCalendar& calendar) {
    Findings findings;
    const std::int32_t n = calendar.teamCount;
    // Stops here because the team count sizes every table below and is passed to CountsFor; no
    // later rule means anything without a valid count.
    if (n < kMinTeams || n > kMaxTeams) {
        findings.Require(false, "a calendar has 2 to 40 teams");
        return findings.Take();
    }
    const ChampionshipCounts counts = CountsFor(n);
    const CalendarPlan& plan = calendar.plan;
    const std::int32_t legs = plan.returnLeg == ReturnLeg::kNone ? 1 : 2;
    findings.Require(plan.matchCount == counts.matchCount * legs,
                     "the plan counts n(n-1)/2 matches per leg");
    findings.Require(plan.matchdayCount == counts.matchdayCount * legs,
                     "the plan counts n-1 matchdays per leg, n when n is odd");

    // Flat tables stand in for multi-dimensional ones. With 4 teams, the pairing 1-3 in the second
    // leg sits at (1 * 4 + 1) * 4 + 3 = 23, within the 2 * 4 * 4 = 32 entries.
    std::vector<bool> metInLeg(At(legs * n * n), false);  // [leg][lower team][higher team]
    std::vector<bool> hosted(At(n * n), false);           // [home team][away team]
    std::vector<std::int32_t> played(At(legs * n), 0);    // [leg][team]
    for (std::size_t i = 0; i < calendar.matchdays.size(); ++i) {
        const RecordedMatchday& matchday = calendar.matchdays[i];
        const auto require = [&](bool holds, std::string_view rule) {
            findings.RequireOn(matchday.day, holds, rule);
        };
        require(matchday.day == static_cast<std::int32_t>(i) + 1, "matchdays are numbered 1, 2, ...");
        require(matchday.day <= plan.matchdayCount, "no matchday beyond the plan");
        // The leg is derived from the matchday's number, not from its label, so the label can be
        // checked against it. With 6 teams a leg has 5 matchdays, and matchday 6 opens the second.
        const bool secondLeg = matchday.day > counts.matchdayCount;
        require(matchday.leg == (secondLeg ? Leg::kSecond : Leg::kFirst),
                "the second leg follows the first");
        // With a single leg the index stays 0 even for a matchday numbered beyond the plan, which
        // keeps the table lookups in range.
        const std::int32_t leg = secondLeg && legs == 2 ? 1 : 0;
        require(static_cast<std::int32_t>(matchday.matches.size()) == counts.matchesPerMatchday,
                "a matchday holds n/2 matches");

        std::vector<bool> playing(At(n), false);
        for (const MatchSides& match : matchday.matches) {
            const bool known = match.home >= 0 && match.home < n && match.away >= 0 && match.away < n;
            require(known, "a match is of two of the calendar's teams");
            require(match.home != match.away, "a match is of two different teams");
            // An unknown team would index outside the tables, so the match is left out of all of
            // them. Its teams then also count as idle below.
            if (!known || match.home == match.away) {
                continue;
            }
            // Both teams are looked up before either is marked, otherwise the match would clash
            // with itself.
            require(!playing[At(match.home)] && !playing[At(match.away)],
                    "no team plays twice on a matchday");
            playing[At(match.home)] = playing[At(match.away)] = true;

            const std::int32_t low = std::min(match.home, match.away);
            const std::int32_t high = std::max(match.home, match.away);
            require(!metInLeg[At((leg * n + low) * n + high)], "each pairing meets once per leg");
            metInLeg[At((leg * n + low) * n + high)] = true;
            // Unlike metInLeg, this table keeps the order of the two teams and spans both legs:
            // with 4 teams, 0 hosting 2 is entry 2 and 2 hosting 0 is entry 8.
            if (legs == 2) {
                require(!hosted[At(match.home * n + match.away)],
                        "over two legs a pairing meets once at each team's ground");
                hosted[At(match.home * n + match.away)] = true;
            }
            if (plan.method == Method::kClassic) {
                require((match.home < match.away) == (matchday.leg == Leg::kFirst),
                        "the classic method hosts the team named first in the first leg, "
                        "the other one in the second");
            }
            ++played[At(leg * n + match.home)];
            ++played[At(leg * n + match.away)];
        }

        // Counting the idle teams separately catches a second team left out even when the named
        // resting team is indeed idle.
        std::int32_t idle = 0;
        bool restingIsIdle = false;
        for (std::int32_t team = 0; team < n; ++team) {
            if (!playing[At(team)]) {
                ++idle;
                restingIsIdle = restingIsIdle || team == matchday.resting;
            }
        }
        if (n % 2 != 0) {
            require(idle == 1 && restingIsIdle,
                    "with an odd count the resting team is the one team not playing");
        } else {
            require(idle == 0 && matchday.resting == kNoTeam,
                    "with an even count every team plays and none rests");
        }
    }

    const auto completed = static_cast<std::int32_t>(calendar.matchdays.size());
    // A failed run is judged only on where and how it stopped. The full totals are required in the
    // other branch, since a run cut short cannot reach them.
    if (calendar.failedDay) {
        findings.Require(plan.method == Method::kClassic, "only the classic method fails");
        findings.Require(n > 8, "2 to 8 teams always complete");
        findings.Require(*calendar.failedDay == completed + 1,
                         "the failed matchday follows the last one completed");
        findings.Require(*calendar.failedDay <= counts.matchdayCount,
                         "a run fails only in the first leg");
    } else {
        findings.Require(completed == plan.matchdayCount, "a complete calendar has every matchday");
        // As a repeated pairing is reported above, n-1 matches in a leg mean n-1 different
        // opponents.
        findings.Require(std::ranges::all_of(played, [n](std::int32_t count) { return count == n - 1; }),
                         "in a complete calendar every team meets every other once per leg");
    }
    return findings.Take();
}

}  // namespace sferandi::testing
