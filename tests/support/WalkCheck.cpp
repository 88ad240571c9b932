/*
 * Listens to the engine's walk, copying each matchday into a plain record while keeping its own
 * count of what was committed, to compare with the fixture table. Begin sets up the record, each
 * matchday then opens and either completes or fails, and Finish applies the calendar rules. Broken
 * checks are gathered as findings and handed over at the end. Finish moves the results out, so one
 * object serves one walk.
 */
#include "WalkCheck.h"

#include <algorithm>

#include "CalendarRules.h"

namespace sferandi::testing {

namespace {

std::size_t At(std::int32_t i) { return static_cast<std::size_t>(i); }

}  // namespace

void WalkCheck::Begin(const FixtureTable& table, const CalendarPlan& plan) {
    const std::int32_t teams = table.TeamCount();
    const std::int32_t legs = plan.returnLeg == ReturnLeg::kNone ? 1 : 2;
    findings_.Require(teams == teamCount_, "the table holds every team");
    findings_.Require(table.PlacedCount() == 0, "a fresh table has nothing placed");
    // The division rounds down: nine teams make four matches, with one team left over.
    findings_.Require(table.MatchesPerMatchday() == teams / 2,
                      "the table counts n/2 matches per matchday");
    findings_.Require(plan.matchCount == table.MatchCount() * legs &&
                          plan.matchdayCount == table.MatchdayCount() * legs,
                      "the plan counts the table's matches and matchdays once per leg");
    // The table's own team count is kept, not the constructor's, so the later range checks fit the
    // table being walked.
    calendar_.teamCount = teams;
    calendar_.plan = plan;
    played_.assign(At(teams), 0);
}

void WalkCheck::MatchdayOpened(std::int32_t day, Leg leg) {
    findings_.RequireOn(day, !calendar_.failedDay, "no matchday after a failure");
    // The opened day starts at 0, so the first must be 1. It is updated even when the order is
    // broken: days 1, 3, 4 give one finding, not two.
    findings_.RequireOn(day, day == openedDay_ + 1, "matchdays open in order");
    openedDay_ = day;
    openedLeg_ = leg;
}

void WalkCheck::MatchdayCompleted(std::int32_t day, const Matchday& matchday,
                                  const FixtureTable& table) {
    findings_.RequireOn(day, day == openedDay_, "the opened matchday completes");
    findings_.RequireOn(day, matchday.complete, "a completed matchday says so");
    findings_.RequireOn(day, matchday.leg == openedLeg_, "a matchday carries the leg it opened in");
    const bool countFits = matchday.selectedCount >= 0 &&
                           matchday.selectedCount <= kMaxMatchesPerMatchday;
    findings_.RequireOn(day, countFits, "a matchday's match count fits its array");
    // The matches are read only when their count fits the array. The table is checked after they
    // are recorded, since the comparison must include this matchday's commits.
    if (countFits) {
        RecordMatches(day, matchday, table);
    }
    CheckTable(day, table);
}

void WalkCheck::RecordMatches(std::int32_t day, const Matchday& matchday,
                              const FixtureTable& table) {
    const std::int32_t teams = calendar_.teamCount;
    RecordedMatchday record{day, openedLeg_, {}, matchday.restingTeam};
    for (std::size_t i = 0; i < matchday.Matches().size(); ++i) {
        const std::int32_t match = matchday.Matches()[i];
        const bool inTable = match >= 0 && match < table.MatchCount();
        findings_.RequireOn(day, inTable, "a match index is within the pair table");
        // An index outside the table has no pairing to look up, so it is reported and left out of
        // the record.
        if (!inTable) {
            continue;
        }
        const Pairing pairing = table.PairingOf(match);
        // Goes from index to pairing and back: the lower team comes first, and the pair must lead
        // to the same index again.
        findings_.RequireOn(day,
                            pairing.first >= 0 && pairing.first < pairing.second &&
                                pairing.second < teams &&
                                MatchIndexOf(teams, pairing.first, pairing.second) == match,
                            "a match index is its pairing's place in the pair table");
        record.matches.push_back(matchday.Sides(i, table));
        // The table counts the first leg's commits; the return leg replays it.
        if (openedLeg_ == Leg::kFirst) {
            committed_.push_back(match);
            for (const std::int32_t team : {pairing.first, pairing.second}) {
                // A pairing with a team out of range was reported above; this test keeps the count
                // from writing outside the array.
                if (team >= 0 && team < teams) {
                    ++played_[At(team)];
                }
            }
        }
    }
    calendar_.matchdays.push_back(std::move(record));
}

void WalkCheck::CheckTable(std::int32_t day, const FixtureTable& table) {
    const auto placed = table.PlacedList();
    // Compares length and order as well as content. During the return leg the expected list no
    // longer grows, so the table must stay as the first leg left it.
    findings_.RequireOn(day, std::ranges::equal(placed, committed_),
                        "the placed list holds the committed matches in commit order");
    const auto counters = table.PlayedCounters();
    findings_.RequireOn(day, std::ranges::equal(counters, played_),
                        "the played counters count the committed matches");
    findings_.RequireOn(day,
                        std::ranges::all_of(counters,
                                            [&table](std::int32_t count) {
                                                // In one leg a team meets each of the others once,
                                                // so with nine teams no counter may exceed 8.
                                                return count >= 0 &&
                                                       count <= table.TeamCount() - 1;
                                            }),
                        "every played counter is within 0..n-1");
}

void WalkCheck::MatchdayFailed(std::int32_t day) {
    findings_.RequireOn(day, day == openedDay_, "the opened matchday fails");
    // Makes Complete() false, and any matchday opened afterwards becomes a finding.
    calendar_.failedDay = day;
}

CheckedCalendar WalkCheck::Finish(bool complete) {
    findings_.Require(complete == calendar_.Complete(),
                      "the walk's result tells whether a matchday failed");
    // The rules must read the calendar before the next line moves it out.
    findings_.Append(BrokenRules(calendar_));
    return {std::move(calendar_), findings_.Take()};
}

// The walk reports its events to the check and returns whether it completed; Finish compares that
// result with the failure event recorded, if there was one.
CheckedCalendar WalkCalendar(std::int32_t teamCount, const CalendarOptions& options) {
    WalkCheck check(teamCount);
    const bool complete = WalkChampionship(static_cast<std::size_t>(teamCount), check, options);
    return check.Finish(complete);
}

}  // namespace sferandi::testing
