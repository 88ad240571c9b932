// Which problems Validate finds in a season, one row per kind of mistake,
// each with the field and the index it concerns.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "CaseName.h"
#include "SmallSeasons.h"
#include "Validate.h"

namespace {

using namespace sferandi::season;
using sferandi::Method;
using sferandi::ReturnLeg;
using Kind = SeasonConstraint::Kind;

// One row of the Validate table: a single edit to an otherwise valid season and the complete list
// of problems that must follow. The first row, which edits nothing and expects nothing, pins the
// starting point, so a problem in any other row comes from its own edit.
struct ValidateCase {
    std::string name;
    std::function<void(SeasonSpec&)> edit;  // applied to four Berger teams
    // Compared as a whole vector, so the order in which Validate reports matters as well as the
    // content. The index is zero-based within the field concerned; a row that leaves it out
    // expects Problem's default.
    std::vector<Problem> expected;
};

class SeasonChecked : public ::testing::TestWithParam<ValidateCase> {};

// Each row gets a freshly built season, so edits can't leak from one row to the next. An extra
// problem fails the test just as a missing one does.
TEST_P(SeasonChecked, FindsExactlyTheseProblems) {
    SeasonSpec asked = sferandi::testing::BergerSeason(4);
    GetParam().edit(asked);
    EXPECT_EQ(Validate(asked), GetParam().expected);
}

// A Sunday. With the cadence left at its weekly default, four teams play their three matchdays on
// 10, 17 and 24 January, which the rows with dates rely on.
void WithStart(SeasonSpec& asked) { asked.start = QDate(2027, 1, 10); }

INSTANTIATE_TEST_SUITE_P(
    Season, SeasonChecked,
    ::testing::Values(
        ValidateCase{"ValidAsItIs", [](SeasonSpec&) {}, {}},
        ValidateCase{"OneTeam", [](SeasonSpec& s) { s.teams.resize(1); },
                     {{ProblemCode::kTeamCount, Field::kTeams}}},
        ValidateCase{"FortyOneTeams",
                     [](SeasonSpec& s) { s.teams = sferandi::testing::TeamsNamed(41); },
                     {{ProblemCode::kTeamCount, Field::kTeams}}},
        ValidateCase{"EveryNameFault",
                     [](SeasonSpec& s) {
                         // "Ok" at index 0 gives no problem, so the reported indexes must be
                         // positions in the list and not a running count of faults. \xC3 opens a
                         // two-byte UTF-8 sequence that never ends, and 256 characters is one over
                         // the limit of 255. A name with a leading space gets the same code as an
                         // empty one.
                         s.teams = {"Ok", "Citt\xC3", std::string(256, 'x'), "Due\nRighe",
                                    "Bi\x07p", " Spazio", ""};
                     },
                     {{ProblemCode::kNameNotUtf8, Field::kTeams, 1},
                      {ProblemCode::kNameTooLong, Field::kTeams, 2},
                      {ProblemCode::kNameLineBreak, Field::kTeams, 3},
                      {ProblemCode::kNameControlCharacter, Field::kTeams, 4},
                      {ProblemCode::kNameEmpty, Field::kTeams, 5},
                      {ProblemCode::kNameEmpty, Field::kTeams, 6}}},
        // The championship's name follows a team name's rules, but may be
        // left out; it is checked before the teams.
        ValidateCase{"ChampionshipNamed",
                     [](SeasonSpec& s) { s.name = "Allievi provinciali 2027/28"; }, {}},
        ValidateCase{"ChampionshipNameOfTheLongestLength",
                     [](SeasonSpec& s) { s.name = std::string(255, 'x'); }, {}},
        ValidateCase{"ChampionshipNameTooLong",
                     [](SeasonSpec& s) {
                         s.name = std::string(256, 'x');
                         // One team would give kTeamCount by itself, as in the row OneTeam. Only
                         // the name's problem is expected here, so a bad championship name must
                         // end the check before the teams are counted.
                         s.teams.resize(1);
                     },
                     {{ProblemCode::kNameTooLong, Field::kName}}},
        ValidateCase{"ChampionshipNameOfTwoLines",
                     [](SeasonSpec& s) { s.name = "Allievi\nprovinciali"; },
                     {{ProblemCode::kNameLineBreak, Field::kName}}},
        ValidateCase{"ChampionshipNameWithAControlCharacter",
                     [](SeasonSpec& s) { s.name = "Allievi\x1B[2J"; },
                     {{ProblemCode::kNameControlCharacter, Field::kName}}},
        ValidateCase{"ChampionshipNameNotUtf8", [](SeasonSpec& s) { s.name = "Citt\xC3"; },
                     {{ProblemCode::kNameNotUtf8, Field::kName}}},
        ValidateCase{"ChampionshipNameUntrimmed", [](SeasonSpec& s) { s.name = " Allievi"; },
                     {{ProblemCode::kNameEmpty, Field::kName}}},
        ValidateCase{"EqualNamesAreTwoTeams", [](SeasonSpec& s) { s.teams[1] = s.teams[0]; }, {}},
        ValidateCase{"ScheduleWithoutStart",
                     [](SeasonSpec& s) {
                         // Each of the three settings is reported on its own field, in this order,
                         // rather than one problem standing for the missing start.
                         s.cadenceDays = 3;
                         s.kickOff = QTime(15, 0);
                         s.zone = "Europe/Rome";
                     },
                     {{ProblemCode::kNeedsStart, Field::kCadence},
                      {ProblemCode::kNeedsStart, Field::kKickOff},
                      {ProblemCode::kNeedsStart, Field::kZone}}},
        ValidateCase{"DurationWithoutKickOff",
                     [](SeasonSpec& s) {
                         // The start is given so that the missing kick-off is the only thing left
                         // to report.
                         WithStart(s);
                         s.durationMinutes = 90;
                     },
                     {{ProblemCode::kNeedsKickOff, Field::kDuration}}},
        ValidateCase{"ValuesOutOfRange",
                     [](SeasonSpec& s) {
                         // Start and kick-off are both set, otherwise the fields below would be
                         // reported as needing them and their values would not be what is tested.
                         WithStart(s);
                         s.kickOff = QTime(15, 0);
                         s.cadenceDays = 0;
                         // 1441 minutes, one more than a full day.
                         s.durationMinutes = 24 * 60 + 1;
                         s.zone = "Mars/Base";
                     },
                     {{ProblemCode::kOutOfRange, Field::kCadence},
                      {ProblemCode::kOutOfRange, Field::kDuration},
                      {ProblemCode::kUnknownZone, Field::kZone}}},
        ValidateCase{"PastTheYear9999",
                     [](SeasonSpec& s) {
                         // The season starts within range, but its three weekly matchdays fall on
                         // 20 December, 27 December and 3 January 10000. Only the last one is too
                         // late, and the problem is put on the start.
                         s.start = QDate(9999, 12, 20);
                         s.cadenceDays = 7;
                     },
                     {{ProblemCode::kDatesOutOfRange, Field::kStart}}},
        ValidateCase{"ClocksGoForwardOnTheSecondMatchday",
                     [](SeasonSpec& s) {
                         // The second matchday is 28 March 2027, when Rome's clocks jump from
                         // 02:00 to 03:00 and 02:30 does not exist. The expected index 1 is that
                         // matchday counted from zero.
                         s.start = QDate(2027, 3, 21);
                         s.kickOff = QTime(2, 30);
                         s.zone = "Europe/Rome";
                     },
                     {{ProblemCode::kKickOffMissing, Field::kKickOff, 1}}},
        ValidateCase{"DrawWithTheClassicMethod",
                     [](SeasonSpec& s) {
                         s.method = Method::kClassic;
                         // The draw alone is enough for the problem: the constraint list stays
                         // empty.
                         s.draw = true;
                     },
                     {{ProblemCode::kConstraintsNeedBerger, Field::kMethod}}},
        ValidateCase{"EveryConstraintFault",
                     [](SeasonSpec& s) {
                         // Teams are indexes 0 to 3, while numbers run from 1 to 4 and matchdays
                         // from 1 to 3. The first entry is valid; after it come team 4, number 5,
                         // team 2 paired with itself, team -1, matchday 4, and a date in a season
                         // that has no start. Each gives one problem at its own position.
                         s.constraints = {
                             {Kind::kNumber, 0, 1, {}},
                             {Kind::kNumber, 4, 1, {}},
                             {Kind::kNumber, 1, 5, {}},
                             {Kind::kSharedGround, 2, 2, {}},
                             {Kind::kSharedGround, 2, -1, {}},
                             {Kind::kAway, 3, 4, {}},
                             {Kind::kHome, 3, 0, QDate(2027, 1, 17)},
                         };
                     },
                     {{ProblemCode::kUnknownTeam, Field::kConstraints, 1},
                      {ProblemCode::kNumberOutOfRange, Field::kConstraints, 2},
                      {ProblemCode::kSameTeamTwice, Field::kConstraints, 3},
                      {ProblemCode::kUnknownTeam, Field::kConstraints, 4},
                      {ProblemCode::kMatchdayOutOfRange, Field::kConstraints, 5},
                      {ProblemCode::kDateWithoutSchedule, Field::kConstraints, 6}}},
        ValidateCase{"MatchdaysCountTheReturnLeg",
                     [](SeasonSpec& s) {
                         s.returnLeg = ReturnLeg::kFide;
                         // Three matchdays a leg make six over both, so 6 is accepted and 7 is the
                         // first one refused.
                         s.constraints = {{Kind::kAway, 3, 6, {}}, {Kind::kAway, 3, 7, {}}};
                     },
                     {{ProblemCode::kMatchdayOutOfRange, Field::kConstraints, 1}}},
        ValidateCase{"ADateNoMatchdayIsPlayedOn",
                     [](SeasonSpec& s) {
                         WithStart(s);
                         // Matchday 0 goes with a constraint that names a date instead. The 17th
                         // is the second matchday; the 18th is a Monday between matchdays.
                         s.constraints = {{Kind::kHome, 0, 0, QDate(2027, 1, 17)},
                                          {Kind::kHome, 0, 0, QDate(2027, 1, 18)}};
                     },
                     {{ProblemCode::kNoMatchdayOnDate, Field::kConstraints, 1}}},
        // The return's first date needs dates and a return leg.
        ValidateCase{"ReturnFromWithoutStart",
                     [](SeasonSpec& s) {
                         // With the return leg asked for, the start is the only thing missing; the
                         // next row is the reverse.
                         s.returnLeg = ReturnLeg::kMirrored;
                         s.returnFrom = QDate(2027, 3, 7);
                     },
                     {{ProblemCode::kNeedsStart, Field::kReturnFrom}}},
        ValidateCase{"ReturnFromWithoutReturnLeg",
                     [](SeasonSpec& s) {
                         WithStart(s);
                         s.returnFrom = QDate(2027, 3, 7);
                     },
                     {{ProblemCode::kNeedsReturnLeg, Field::kReturnFrom}}}),
    sferandi::testing::CaseName());

TEST(ScheduleDates, SkippedDatesMoveTheMatchdaysAndZoneDefaultsToTheMachine) {
    SeasonSpec asked = sferandi::testing::BergerSeason(4);
    // Without a start there are no dates at all, so callers have to test the result before using
    // it.
    EXPECT_FALSE(ScheduleDates(asked));
    asked.start = QDate(2027, 1, 10);
    // A skipped date is not lost: the second matchday moves from the 17th to the 24th and pushes
    // the third to the 31st.
    asked.skipped = {QDate(2027, 1, 17)};
    const auto dates = ScheduleDates(asked);
    ASSERT_TRUE(dates);
    EXPECT_EQ(dates->matchdays,
              (std::vector<QDate>{QDate(2027, 1, 10), QDate(2027, 1, 24), QDate(2027, 1, 31)}));
    EXPECT_EQ(dates->zone, QTimeZone::systemTimeZone());
    // The default length, present even though neither a duration nor a kick-off was asked for.
    EXPECT_EQ(dates->durationMinutes, 120);
    // The 24th is at index 1 of the dates, but the matchday returned counts from 1.
    EXPECT_EQ(ConstraintMatchday({Kind::kAway, 0, 0, QDate(2027, 1, 24)}, dates), 2);
}

struct ReturnFromCase {
    std::string name;
    // Without a value the return leg simply carries on at the cadence after the first leg.
    std::optional<QDate> returnFrom;
    std::vector<QDate> skipped;
    std::vector<QDate> returnLeg;  // the dates of matchdays 4 to 6
};

class ReturnFrom : public ::testing::TestWithParam<ReturnFromCase> {};

// Four teams with both legs, Sundays from 10 January 2027: the first leg
// on 10, 17 and 24 January whatever the return's first date.
TEST_P(ReturnFrom, StartsTheReturnLegOnTheCadencesFirstDateFromIt) {
    SeasonSpec asked = sferandi::testing::BergerSeason(4);
    asked.returnLeg = ReturnLeg::kMirrored;
    asked.start = QDate(2027, 1, 10);
    asked.returnFrom = GetParam().returnFrom;
    asked.skipped = GetParam().skipped;
    // Shows that every row, even one whose return date falls inside the first leg, is a season
    // Validate accepts.
    ASSERT_EQ(Validate(asked), std::vector<Problem>{});
    const auto dates = ScheduleDates(asked);
    ASSERT_TRUE(dates);
    // Kept out of the rows because no return date or skipped date used here may move the first
    // leg.
    std::vector<QDate> expected = {QDate(2027, 1, 10), QDate(2027, 1, 17), QDate(2027, 1, 24)};
    expected.insert(expected.end(), GetParam().returnLeg.begin(), GetParam().returnLeg.end());
    EXPECT_EQ(dates->matchdays, expected);
}

// In the last row the Sundays from 7 March are 7, 14, 21 and 28 March and 4 April; with the 7th
// and 21st skipped, the other three carry matchdays 4 to 6.
INSTANTIATE_TEST_SUITE_P(
    Season, ReturnFrom,
    ::testing::Values(
        ReturnFromCase{"None", std::nullopt, {},
                       {QDate(2027, 1, 31), QDate(2027, 2, 7), QDate(2027, 2, 14)}},
        ReturnFromCase{"OnASunday", QDate(2027, 3, 7), {},
                       {QDate(2027, 3, 7), QDate(2027, 3, 14), QDate(2027, 3, 21)}},
        // A Wednesday: the next Sunday, the cadence's day.
        ReturnFromCase{"MidWeek", QDate(2027, 3, 3), {},
                       {QDate(2027, 3, 7), QDate(2027, 3, 14), QDate(2027, 3, 21)}},
        // Before the first leg ends: it changes nothing.
        ReturnFromCase{"TooEarly", QDate(2027, 1, 12), {},
                       {QDate(2027, 1, 31), QDate(2027, 2, 7), QDate(2027, 2, 14)}},
        // Skipped dates still move the return's matchdays.
        ReturnFromCase{"OnASkippedDate", QDate(2027, 3, 7), {QDate(2027, 3, 7), QDate(2027, 3, 21)},
                       {QDate(2027, 3, 14), QDate(2027, 3, 28), QDate(2027, 4, 4)}}),
    sferandi::testing::CaseName());

struct KickOffCase {
    std::string name;
    QDate date;
    QTime time;
    QByteArray zone;
    // The expected moment is in UTC because a local time in a repeated hour names two moments.
    QDateTime utc;
};

class KickOffMoment : public ::testing::TestWithParam<KickOffCase> {};

// Calendar files read a local time in the repeated hour as its first
// occurrence; Qt alone gives the second.
TEST_P(KickOffMoment, IsTheFirstOccurrenceOfTheClockTime) {
    const KickOffCase& c = GetParam();
    // Filled in by hand, without ScheduleDates, so that only the conversion of date, time and zone
    // is tested.
    SeasonDates dates;
    dates.kickOff = c.time;
    dates.zone = QTimeZone(c.zone);
    EXPECT_EQ(dates.KickOffOn(c.date).toUTC(), c.utc);
}

// Rome's first 02:30 on 31 October is still summer time, UTC+2, hence 00:30 UTC; the second would
// be 01:30. By 03:30 the offset is UTC+1, giving 02:30 UTC. Sydney's first 02:30 is at UTC+11,
// which falls on the previous day in UTC.
INSTANTIATE_TEST_SUITE_P(
    Season, KickOffMoment,
    ::testing::Values(
        KickOffCase{"RomeRepeatedHour", QDate(2027, 10, 31), QTime(2, 30), "Europe/Rome",
                    QDateTime(QDate(2027, 10, 31), QTime(0, 30), Qt::UTC)},
        KickOffCase{"RomeAfterTheChange", QDate(2027, 10, 31), QTime(3, 30), "Europe/Rome",
                    QDateTime(QDate(2027, 10, 31), QTime(2, 30), Qt::UTC)},
        KickOffCase{"RomeSummer", QDate(2027, 7, 4), QTime(15, 0), "Europe/Rome",
                    QDateTime(QDate(2027, 7, 4), QTime(13, 0), Qt::UTC)},
        KickOffCase{"NewYorkRepeatedHour", QDate(2027, 11, 7), QTime(1, 30), "America/New_York",
                    QDateTime(QDate(2027, 11, 7), QTime(5, 30), Qt::UTC)},
        KickOffCase{"SydneyRepeatedHour", QDate(2027, 4, 4), QTime(2, 30), "Australia/Sydney",
                    QDateTime(QDate(2027, 4, 3), QTime(15, 30), Qt::UTC)}),
    sferandi::testing::CaseName());

}  // namespace
