// The kit's own checks must be able to fail: each row spoils one fact of a
// valid calendar the engine walked, and the rule that states the fact must
// be among those the kit reports broken. Every other suite and the fuzz
// target rely on these checks to call a calendar valid.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "CalendarRules.h"
#include "CaseName.h"
#include "ValidCalendar.h"

namespace sferandi::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::Contains;

// One row of the suite: which calendar to walk, how to spoil it, and a fragment of the rule
// expected to be reported. The fragment is matched as a substring, so it must stay part of the
// wording in BrokenRules.
struct SpoiledCase {
    std::string name;
    std::int32_t teams;
    CalendarOptions options;
    std::function<void(RecordedCalendar&)> spoil;
    std::string brokenRule;
};

class SpoiledCalendar : public ::testing::TestWithParam<SpoiledCase> {};

TEST_P(SpoiledCalendar, BreaksTheRuleThatStatesTheFact) {
    const SpoiledCase& c = GetParam();
    RecordedCalendar calendar = ValidCalendar(c.teams, c.options);
    // The calendar must be valid before it is spoiled, or a finding that was already there could
    // pass for the effect of the change.
    ASSERT_EQ(BrokenRules(calendar), std::vector<std::string>{});
    c.spoil(calendar);
    // One change may break several rules, so the expected one only has to be among them. A match
    // left out, for instance, also leaves two teams idle.
    EXPECT_THAT(BrokenRules(calendar), Contains(HasSubstr(c.brokenRule)));
}

// Default options, which the rows below rely on to mean the classic method: the hosting rule is
// checked for no other.
const CalendarOptions kClassic;
const CalendarOptions kClassicMirrored{Method::kClassic, ReturnLeg::kMirrored, {}};
const CalendarOptions kBerger{Method::kBerger, ReturnLeg::kNone, {}};

// Takes the matchday's number, counted from 1, so Day(c, 3) is matchdays[2]. A number outside the
// calendar makes at() throw instead of spoiling unrelated memory.
RecordedMatchday& Day(RecordedCalendar& calendar, std::size_t day) {
    return calendar.matchdays.at(day - 1);
}

// Each row gets its own calendar, so changes do not add up. Team 6 in a calendar of 6 is the first
// index out of range, since indices run from 0 to 5. The last row dereferences failedDay and so
// depends on the classic walk of 9 teams ending in a failure.
INSTANTIATE_TEST_SUITE_P(
    Rules, SpoiledCalendar,
    ::testing::Values(
        SpoiledCase{"PlanMissesAMatch", 6, kClassic,
                    [](RecordedCalendar& c) { --c.plan.matchCount; }, "the plan counts"},
        SpoiledCase{"MatchdaysOutOfOrder", 6, kClassic,
                    [](RecordedCalendar& c) { std::swap(Day(c, 2).day, Day(c, 3).day); },
                    "numbered 1, 2"},
        SpoiledCase{"SecondLegNamedFirst", 4, kClassicMirrored,
                    [](RecordedCalendar& c) { Day(c, 4).leg = Leg::kFirst; },
                    "the second leg follows the first"},
        SpoiledCase{"MatchLeftOut", 6, kClassic,
                    [](RecordedCalendar& c) { Day(c, 1).matches.pop_back(); }, "n/2 matches"},
        SpoiledCase{"TeamOutsideTheCalendar", 6, kClassic,
                    [](RecordedCalendar& c) { Day(c, 1).matches[0].away = 6; },
                    "two of the calendar's teams"},
        SpoiledCase{"TeamAgainstItself", 6, kBerger,
                    [](RecordedCalendar& c) {
                        // The index remains a known one, so the check for two different teams is
                        // what reports this match, not the range check.
                        Day(c, 1).matches[0].away = Day(c, 1).matches[0].home;
                    },
                    "two different teams"},
        SpoiledCase{"TeamTwiceOnAMatchday", 6, kBerger,
                    [](RecordedCalendar& c) {
                        // In a valid matchday the second match's away team differs from the first
                        // match's home team, so this is still a match of two different teams and
                        // reaches the check for playing twice.
                        Day(c, 1).matches[1].home = Day(c, 1).matches[0].home;
                    },
                    "no team plays twice"},
        SpoiledCase{"RestingTeamPlays", 5, kClassic,
                    [](RecordedCalendar& c) { Day(c, 1).resting = Day(c, 1).matches[0].away; },
                    "the resting team is the one team not playing"},
        SpoiledCase{"RestWithAnEvenCount", 4, kClassic,
                    [](RecordedCalendar& c) { Day(c, 1).resting = 0; }, "none rests"},
        SpoiledCase{"PairingMeetsTwiceInALeg", 4, kBerger,
                    [](RecordedCalendar& c) { Day(c, 2).matches = Day(c, 1).matches; },
                    "each pairing meets once per leg"},
        SpoiledCase{"ReturnLegAtTheSameGround", 4, kClassicMirrored,
                    [](RecordedCalendar& c) { Day(c, 4).matches = Day(c, 1).matches; },
                    "once at each team's ground"},
        SpoiledCase{"ClassicHostsTheTeamNamedSecond", 4, kClassic,
                    [](RecordedCalendar& c) {
                        // Swapping the sides keeps the pairing and the teams playing as they were,
                        // so only who hosts is wrong.
                        std::swap(Day(c, 1).matches[0].home, Day(c, 1).matches[0].away);
                    },
                    "the classic method hosts the team named first"},
        SpoiledCase{"MatchdayMissing", 6, kClassic,
                    [](RecordedCalendar& c) { c.matchdays.pop_back(); },
                    "a complete calendar has every matchday"},
        SpoiledCase{"SmallCalendarFails", 6, kClassic,
                    [](RecordedCalendar& c) {
                        // In a single leg 6 teams have 5 matchdays. Dropping the last leaves 4, so
                        // a failure on 5 is where a run could stop, and the small team count is
                        // what makes it invalid.
                        c.matchdays.pop_back();
                        c.failedDay = 5;
                    },
                    "2 to 8 teams always complete"},
        SpoiledCase{"BergerFails", 10, kBerger,
                    [](RecordedCalendar& c) {
                        // Ten teams are more than 8, matchday 4 follows the 3 kept, and it lies
                        // within the first leg's 9, so the method is the only thing wrong with
                        // this failure.
                        c.matchdays.resize(3);
                        c.failedDay = 4;
                    },
                    "only the classic method fails"},
        SpoiledCase{"FailureSkipsAMatchday", 9, kClassic,
                    [](RecordedCalendar& c) { c.failedDay = *c.failedDay + 1; },
                    "follows the last one completed"}),
    CaseName());

// What only the walk shows: the engine's table against the matches it was
// handed. Here a matchday the builder never committed.
TEST(WalkCheck, SeesATableThatDoesNotFollowTheMatches) {
    FixtureTable table(4);
    WalkCheck check(4);
    // The plan is right for 4 teams, 4 * 3 / 2 = 6 matches over 4 - 1 = 3 matchdays, so the
    // findings do not come from its totals.
    check.Begin(table, {Method::kClassic, ReturnLeg::kNone, 6, 3});
    check.MatchdayOpened(1, Leg::kFirst);
    Matchday uncommitted;
    uncommitted.complete = true;
    // Pairings are numbered 0-1, 0-2, 0-3, 1-2, 1-3, 2-3 from 0, so 0 and 5 share no team and make
    // a full matchday.
    uncommitted.selected = {0, 5};  // 0-1 and 2-3
    uncommitted.selectedCount = 2;
    check.MatchdayCompleted(1, uncommitted, table);
    const std::vector<std::string> broken = check.Finish(true).broken;
    EXPECT_THAT(broken, Contains(HasSubstr("the placed list holds the committed matches")));
    EXPECT_THAT(broken, Contains(HasSubstr("the played counters count the committed matches")));
}

TEST(WalkCheck, SeesEventsOutOfOrder) {
    FixtureTable table(9);
    WalkCheck check(9);
    check.Begin(table, {Method::kClassic, ReturnLeg::kNone, 36, 9});
    // Matchday 2 opens where 1 is due, and then matchday 1 is reported as failed while 2 is the
    // open one, giving one finding for each event.
    check.MatchdayOpened(2, Leg::kFirst);
    check.MatchdayFailed(1);
    // Passing true claims a completed walk, which contradicts the failure just reported.
    const std::vector<std::string> broken = check.Finish(true).broken;
    EXPECT_THAT(broken, Contains(HasSubstr("matchdays open in order")));
    EXPECT_THAT(broken, Contains(HasSubstr("the opened matchday fails")));
    EXPECT_THAT(broken, Contains(HasSubstr("the walk's result tells whether a matchday failed")));
}

}  // namespace
}  // namespace sferandi::testing
