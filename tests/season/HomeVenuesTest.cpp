// The clubs' own grounds and home kick-offs in the season library: the day
// words and where they land, the checks and their Italian words, the
// matches they move, the date of a constraint that names a club's day,
// and the season file that keeps them.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "CaseName.h"
#include "Plan.h"
#include "ProblemMessages.h"
#include "SeasonFile.h"
#include "SeasonMessages.h"
#include "SmallSeasons.h"
#include "Validate.h"

namespace {

using namespace sferandi::season;
using Kind = SeasonConstraint::Kind;
using Day = HomeDay::Kind;

// Weekdays count from 1 for Monday to 7 for Sunday, the numbering of QDate::dayOfWeek(). An offset
// is a signed count of days from the matchday, so -1 is the day before.
constexpr HomeDay kSaturday{Day::kWeekday, 6};
constexpr HomeDay kMonday{Day::kWeekday, 1};
constexpr HomeDay kDayBefore{Day::kOffset, -1};

// ---- The day words

struct DayWordCase {
    std::string name;
    std::string text;
    // Empty when the text must be refused. That differs from HomeDay{}, which is the valid answer
    // to "0": the matchday's own date.
    std::optional<HomeDay> day;
};

class HomeDayRead : public ::testing::TestWithParam<DayWordCase> {};

TEST_P(HomeDayRead, AsAnItalianWeekdayOrAShiftOfUpToThreeDays) {
    EXPECT_EQ(ParseHomeDay(GetParam().text), GetParam().day);
}

// The accepted forms are full Italian weekday names, in either case and with or without the
// accent, and shifts from -3 to +3. A shift other than 0 needs its sign: "+1" is read but "1" is
// refused. "LUNEDÌ" has a row of its own because its last letter is not ASCII, so folding only A
// to Z would miss it.
INSTANTIATE_TEST_SUITE_P(
    Season, HomeDayRead,
    ::testing::Values(DayWordCase{"Saturday", "sabato", kSaturday},
                      DayWordCase{"SaturdayInCapitals", "SABATO", kSaturday},
                      DayWordCase{"MondayAccented", "lunedì", kMonday},
                      DayWordCase{"MondayWithoutAccent", "lunedi", kMonday},
                      DayWordCase{"MondayAccentedInCapitals", "LUNEDÌ", kMonday},
                      DayWordCase{"Sunday", "Domenica", HomeDay{Day::kWeekday, 7}},
                      DayWordCase{"DayBefore", "-1", kDayBefore},
                      DayWordCase{"DayAfter", "+1", HomeDay{Day::kOffset, 1}},
                      DayWordCase{"SameDay", "0", HomeDay{}},
                      DayWordCase{"ThreeDaysAfter", "+3", HomeDay{Day::kOffset, 3}},
                      DayWordCase{"FourDaysIsTooFar", "+4", std::nullopt},
                      DayWordCase{"UnsignedNumber", "1", std::nullopt},
                      DayWordCase{"Abbreviation", "sab", std::nullopt},
                      DayWordCase{"Blank", "", std::nullopt},
                      DayWordCase{"English", "saturday", std::nullopt}),
    sferandi::testing::CaseName());

// Only the spelling that HomeDayText writes can come back unchanged. "lunedi" is read as the same
// Monday as "lunedì", so it would return with the accent and does not belong in this list. "+2"
// must keep its sign, since ParseHomeDay refuses a bare number.
TEST(HomeDayText, IsReadBackAsTheSameDay) {
    for (const std::string_view text : {"lunedì", "mercoledì", "sabato", "-3", "0", "+2"}) {
        const std::optional<HomeDay> day = ParseHomeDay(text);
        // Stops here on a refused text, because the next line dereferences the optional.
        ASSERT_TRUE(day) << text;
        EXPECT_EQ(HomeDayText(*day), text);
    }
}

struct ShiftCase {
    std::string name;
    QDate matchday;
    HomeDay day;
    QDate played;
};

class HomeDayShift : public ::testing::TestWithParam<ShiftCase> {};

TEST_P(HomeDayShift, LandsOnTheClosestSuchDayWithinThreeDays) {
    const ShiftCase& row = GetParam();
    // DayShift gives a signed number of days, not a date, so the test adds it to the matchday to
    // compare real dates, across the end of a month too.
    EXPECT_EQ(row.matchday.addDays(DayShift(row.day, row.matchday)), row.played);
}

// The seven days from -3 to +3 hold each weekday exactly once, so there is never a tie. From
// Sunday (7), Thursday (4) is 4 - 7 = -3 and stays before, while Wednesday (3) is 3 - 7 = -4, out
// of range, and becomes +3. From Wednesday 3 November, Sunday is 7 - 3 = 4, which becomes -3: 31
// October, in the month before.
INSTANTIATE_TEST_SUITE_P(
    Season, HomeDayShift,
    ::testing::Values(
        // Matchday on Sunday 31 October 2027.
        ShiftCase{"SaturdayOfASunday", QDate(2027, 10, 31), kSaturday, QDate(2027, 10, 30)},
        ShiftCase{"MondayOfASunday", QDate(2027, 10, 31), kMonday, QDate(2027, 11, 1)},
        ShiftCase{"SundayOfASunday", QDate(2027, 10, 31), HomeDay{Day::kWeekday, 7},
                  QDate(2027, 10, 31)},
        ShiftCase{"ThursdayOfASundayIsBefore", QDate(2027, 10, 31), HomeDay{Day::kWeekday, 4},
                  QDate(2027, 10, 28)},
        ShiftCase{"WednesdayOfASundayIsAfter", QDate(2027, 10, 31), HomeDay{Day::kWeekday, 3},
                  QDate(2027, 11, 3)},
        // Matchday on Wednesday 3 November 2027.
        ShiftCase{"SaturdayOfAWednesday", QDate(2027, 11, 3), kSaturday, QDate(2027, 11, 6)},
        ShiftCase{"SundayOfAWednesdayIsBefore", QDate(2027, 11, 3), HomeDay{Day::kWeekday, 7},
                  QDate(2027, 10, 31)},
        ShiftCase{"OffsetIgnoresTheWeekday", QDate(2027, 11, 3), kDayBefore,
                  QDate(2027, 11, 2)}),
    sferandi::testing::CaseName());

// ---- The checks, and their words

// Four Berger teams from Sunday 17 October 2027, one matchday a week.
SeasonSpec DatedSeason() {
    SeasonSpec asked = sferandi::testing::BergerSeason(4);
    asked.start = QDate(2027, 10, 17);
    // A zone with no kick-off is itself a problem (kNeedsKickOff). A test that expects this season
    // to pass Validate, or to fail for one other reason, must therefore add a kick-off or reset
    // the zone.
    asked.zone = "Europe/Rome";
    return asked;
}

struct VenueCheckCase {
    std::string name;
    std::function<void(SeasonSpec&)> edit;  // applied to DatedSeason()
    // Compared whole and in order, so an extra problem fails the case too. The last number of a
    // problem about one entry is that entry's place in the list, from 0, and not the team: the
    // ground of team 4 below is reported at place 0.
    std::vector<Problem> problems;
    std::string message;  // the first problem's
};

class VenuesChecked : public ::testing::TestWithParam<VenueCheckCase> {};

TEST_P(VenuesChecked, FindsTheseProblemsAndWordsTheFirst) {
    SeasonSpec asked = DatedSeason();
    GetParam().edit(asked);
    const std::vector<Problem> problems = Validate(asked);
    // EXPECT lets the wording be checked even when the list differs. The guard after it is needed
    // because front() on an empty vector is undefined, and valid cases have no message to compare.
    EXPECT_EQ(problems, GetParam().problems);
    if (!problems.empty()) {
        EXPECT_EQ(sferandi::cli::ProblemMessage(problems.front(), asked), GetParam().message);
    }
}

// Teams count from 0 in the season but from 1 in the messages, so team 4 of a four-team season is
// worded as "#5" and team 1 is "Squadra 2". Several edits reset the zone only to keep
// kNeedsKickOff out of the expected list.
INSTANTIATE_TEST_SUITE_P(
    Season, VenuesChecked,
    ::testing::Values(
        VenueCheckCase{"GroundsAndKickOffsThatHold",
                       [](SeasonSpec& s) {
                           // Commas and an equals sign are ordinary characters in a ground's text.
                           s.grounds = {{0, "Stadio Comunale, via Roma 1"}, {2, "Campo = 2"}};
                           s.homeKickOffs = {{0, kSaturday, QTime(15, 30)},
                                             {1, kMonday, QTime(20, 45)}};
                       },
                       {},
                       ""},
        VenueCheckCase{"AZoneWithOnlyTheClubsKickOffs",
                       [](SeasonSpec& s) {
                           // A duration and a zone are both accepted when the only kick-off is one
                           // club's own; no kick-off for the whole season is needed.
                           s.durationMinutes = 90;
                           s.homeKickOffs = {{3, kDayBefore, QTime(18, 0)}};
                       },
                       {},
                       ""},
        VenueCheckCase{"AZoneWithNoKickOffAtAll", [](SeasonSpec&) {},
                       {{ProblemCode::kNeedsKickOff, Field::kZone}},
                       "L'opzione --fuso richiede --ora o --orario-casa."},
        VenueCheckCase{"KickOffWithoutDates",
                       [](SeasonSpec& s) {
                           // The zone goes together with the start, so that the club's kick-off is
                           // the only setting left that needs dates.
                           s.start.reset();
                           s.zone.reset();
                           s.homeKickOffs = {{0, kSaturday, QTime(15, 30)}};
                       },
                       {{ProblemCode::kNeedsStart, Field::kHomeKickOffs}},
                       "L'opzione --orario-casa richiede --inizio."},
        VenueCheckCase{"GroundOfATeamThatIsNotThere",
                       [](SeasonSpec& s) {
                           s.zone.reset();
                           s.grounds = {{4, "Stadio"}};
                       },
                       {{ProblemCode::kUnknownTeam, Field::kGrounds, 0}},
                       "In --campo la squadra #5 non esiste: le squadre sono 4."},
        VenueCheckCase{"GroundGivenTwice",
                       [](SeasonSpec& s) {
                           s.zone.reset();
                           // The repeat is reported and not the first entry: team 1 is at places 0
                           // and 2, and the problem names place 2. Team 2 between them shows that
                           // repeats need not be neighbours.
                           s.grounds = {{1, "Stadio"}, {2, "Campo"}, {1, "Altro"}};
                       },
                       {{ProblemCode::kTeamGivenTwice, Field::kGrounds, 2}},
                       "Il campo della squadra \"Squadra 2\" è indicato due volte (--campo)."},
        VenueCheckCase{"KickOffGivenTwice",
                       [](SeasonSpec& s) {
                           // One entry per club is the rule even when the days differ; a club
                           // cannot have a Saturday and a Monday kick-off together.
                           s.homeKickOffs = {{1, kSaturday, QTime(15, 30)},
                                             {1, kMonday, QTime(15, 30)}};
                       },
                       {{ProblemCode::kTeamGivenTwice, Field::kHomeKickOffs, 1}},
                       "L'orario di casa della squadra \"Squadra 2\" è indicato due volte "
                       "(--orario-casa)."},
        VenueCheckCase{"GroundTexts",
                       [](SeasonSpec& s) {
                           s.zone.reset();
                           // Four ways for a text to fail: a tab, a line break, 256 characters
                           // where 255 are allowed, and a leading space. Each entry gets its own
                           // problem, so one bad ground does not hide the next, but only the first
                           // is worded here.
                           s.grounds = {{0, "Via\tRoma"}, {1, "Due\nRighe"},
                                        {2, std::string(256, 'x')}, {3, " Spazio"}};
                       },
                       {{ProblemCode::kGroundText, Field::kGrounds, 0},
                        {ProblemCode::kGroundText, Field::kGrounds, 1},
                        {ProblemCode::kGroundText, Field::kGrounds, 2},
                        {ProblemCode::kGroundText, Field::kGrounds, 3}},
                       "Il campo della squadra \"Squadra 1\" contiene un carattere di controllo "
                       "(--campo)."},
        VenueCheckCase{"GroundEmpty",
                       [](SeasonSpec& s) {
                           s.zone.reset();
                           s.grounds = {{0, ""}};
                       },
                       {{ProblemCode::kGroundText, Field::kGrounds, 0}},
                       "Il campo della squadra \"Squadra 1\" è vuoto (--campo)."},
        VenueCheckCase{"GroundTooLong",
                       [](SeasonSpec& s) {
                           s.zone.reset();
                           s.grounds = {{0, std::string(256, 'x')}};
                       },
                       {{ProblemCode::kGroundText, Field::kGrounds, 0}},
                       "Il campo della squadra \"Squadra 1\" supera i 255 caratteri ammessi "
                       "(--campo)."},
        // Summer time starts on Sunday 28 March 2027 at 02:00: a club at
        // home at 02:30 on the matchday's date has no such time that day.
        VenueCheckCase{"KickOffInTheSkippedHour",
                       [](SeasonSpec& s) {
                           // Matchdays fall on 21 and 28 March and 4 April. The Saturday club
                           // plays on 20 and 27 March and 3 April, when 02:30 exists, so only the
                           // entry at place 1, which stays on the matchday's date, is reported.
                           s.start = QDate(2027, 3, 21);
                           s.homeKickOffs = {{0, kSaturday, QTime(2, 30)},
                                             {2, HomeDay{}, QTime(2, 30)}};
                       },
                       {{ProblemCode::kHomeKickOffMissing, Field::kHomeKickOffs, 1}},
                       "L'ora 02:30 della squadra \"Squadra 3\" del giorno 2027-03-28 non esiste "
                       "nel fuso Europe/Rome (cambio dell'ora): scegliere un'altra ora "
                       "(--orario-casa)."},
        // Matchdays three days apart: a Monday club's match of the first
        // would come after a Saturday club's of the second.
        VenueCheckCase{"DaysThatReachTheNextMatchday",
                       [](SeasonSpec& s) {
                           // Matchday 1 is Sunday 17 October and matchday 2 is Wednesday 20. The
                           // Monday closest to the 17th is the 18th, and the Monday closest to the
                           // 20th is the 18th as well, so the two matchdays can share a day. The
                           // message quotes the matchdays' own dates, not the shifted ones.
                           s.cadenceDays = 3;
                           s.homeKickOffs = {{0, kSaturday, QTime(15, 30)},
                                             {1, kMonday, QTime(15, 30)}};
                       },
                       {{ProblemCode::kHomeDaysOverlap, Field::kHomeKickOffs, 0}},
                       "Con i giorni di --orario-casa le partite della giornata 1 potrebbero "
                       "giocarsi lo stesso giorno di quelle della giornata 2 o dopo (il "
                       "2027-10-17 e il 2027-10-20): allungare la --cadenza o scegliere giorni "
                       "più vicini a quello della giornata."},
        VenueCheckCase{"ShortCadenceWithTheMatchdaysOwnDay",
                       [](SeasonSpec& s) {
                           // Matchdays on consecutive days are allowed as long as no club's day
                           // moves a match: with a shift of 0 each matchday stays on its own date.
                           s.cadenceDays = 1;
                           s.homeKickOffs = {{0, HomeDay{}, QTime(15, 30)}};
                       },
                       {},
                       ""}),
    sferandi::testing::CaseName());

// ---- Planned: each match when and where its home club plays

TEST(HomeVenuesPlanned, MovesOnlyTheHomeClubsMatchesAndKeepsTheirGround) {
    SeasonSpec asked = DatedSeason();
    // The season's kick-off is the fallback for clubs without their own, so the two times must
    // differ for the checks below to tell them apart.
    asked.kickOff = QTime(15, 0);
    asked.grounds = {{0, "Stadio Comunale"}};
    asked.homeKickOffs = {{0, kSaturday, QTime(15, 30)}};
    ASSERT_EQ(Validate(asked), std::vector<Problem>{});
    const Season season = std::get<Season>(Plan(asked));
    // The planned season holds one ground per team, indexed by team, although only one was asked
    // for. The other three are empty texts.
    ASSERT_EQ(season.grounds.size(), 4u);
    // Counts the home matches of club 0. Without the check after the loop, a calendar that never
    // put the club at home would pass with nothing tested.
    int moved = 0;
    for (const SeasonMatchday& matchday : season.matchdays) {
        const QDate date = *season.DateOf(matchday.number);
        for (const Fixture& match : matchday.matches) {
            const MatchTime when = *match.When();
            if (match.sides.home == 0) {
                // Matchdays are Sundays, so Saturday is a shift of -1. The host alone decides:
                // when club 0 is the guest, the match falls in the other branch and keeps the
                // matchday's date and 15:00.
                EXPECT_EQ(when, (MatchTime{date.addDays(-1), QTime(15, 30)}));
                EXPECT_EQ(match.Ground(), "Stadio Comunale");
                ++moved;
            } else {
                EXPECT_EQ(when, (MatchTime{date, QTime(15, 0)}));
                EXPECT_EQ(match.Ground(), "");
            }
        }
    }
    EXPECT_GT(moved, 0);
}

TEST(HomeVenuesPlanned, WithoutThemTheSeasonHasNoGroundsAndNoOwnKickOffs) {
    // Plan is called without Validate, which would refuse this season for its zone without a
    // kick-off.
    const Season season = std::get<Season>(Plan(DatedSeason()));
    EXPECT_FALSE(season.HasGrounds());
    // With no club kick-offs the list is empty, not one empty entry per team as it would be beside
    // a club that has one.
    EXPECT_TRUE(season.dates->homeKickOffs.empty());
}

struct SummerTimeCase {
    std::string name;
    QDate matchday;  // a Sunday; the club plays on the Saturday before
    QDateTime utc;
};

class HomeKickOffInUtc : public ::testing::TestWithParam<SummerTimeCase> {};

TEST_P(HomeKickOffInUtc, FollowsTheZonesOffsetOnTheClubsOwnDay) {
    SeasonDates dates;
    dates.matchdays = {GetParam().matchday};
    dates.zone = QTimeZone("Europe/Rome");
    // Entries are indexed by team, and an empty one means that the club has no day or time of its
    // own.
    dates.homeKickOffs = {HomeKickOff{0, kSaturday, QTime(15, 30)}, std::nullopt};
    // The offset must be that of the shifted day. On Saturday 30 October 15:30 is two hours ahead
    // of UTC, so 13:30; taken from the matchday, Sunday the 31st, it would be one hour and give
    // 14:30. In March the error would run the other way. MatchOf takes the matchday's number from
    // 1 and the team from 0.
    EXPECT_EQ(dates.StartOf(dates.MatchOf(1, 0)).toUTC(), GetParam().utc);
    // The other club keeps the matchday's own date, all day.
    EXPECT_EQ(dates.MatchOf(1, 1), (MatchTime{GetParam().matchday, std::nullopt}));
}

// Summer time ends on Sunday 31 October 2027 and begins on 28 March 2027.
INSTANTIATE_TEST_SUITE_P(
    Season, HomeKickOffInUtc,
    ::testing::Values(
        SummerTimeCase{"SaturdayBeforeOctobersChange", QDate(2027, 10, 31),
                       QDateTime(QDate(2027, 10, 30), QTime(13, 30), Qt::UTC)},
        SummerTimeCase{"SaturdayAfterOctobersChange", QDate(2027, 11, 7),
                       QDateTime(QDate(2027, 11, 6), QTime(14, 30), Qt::UTC)},
        SummerTimeCase{"SaturdayBeforeMarchsChange", QDate(2027, 3, 28),
                       QDateTime(QDate(2027, 3, 27), QTime(14, 30), Qt::UTC)},
        SummerTimeCase{"SaturdayAfterMarchsChange", QDate(2027, 4, 4),
                       QDateTime(QDate(2027, 4, 3), QTime(13, 30), Qt::UTC)}),
    sferandi::testing::CaseName());

// ---- A constraint's date: the matchday's, or the club's own day

struct ConstraintDateCase {
    std::string name;
    std::int32_t team;
    QDate date;
    // The matchday's number, from 1, or empty when the date means no matchday for that club.
    std::optional<std::int32_t> matchday;
};

class ConstraintDateMeant : public ::testing::TestWithParam<ConstraintDateCase> {};

TEST_P(ConstraintDateMeant, IsTheMatchdayOnItOrTheOneOfTheClubsDay) {
    SeasonSpec asked = DatedSeason();
    // Club 0 plays at home on Saturdays, club 1 on Mondays and club 2 on the matchday itself, so
    // one date can mean a matchday for one club and nothing for another. Saturday 23 October is
    // matchday 2 (the 24th, less one day) for club 0 but no matchday for club 1, whose day is the
    // 25th. 6 November would belong to a fourth Sunday, which this season does not have.
    asked.homeKickOffs = {{0, kSaturday, QTime(15, 30)}, {1, kMonday, QTime(20, 45)}};
    // The third value is 0 because the constraint gives a date in place of a matchday number.
    const SeasonConstraint constraint{Kind::kAway, GetParam().team, 0, GetParam().date};
    EXPECT_EQ(ConstraintMatchday(constraint, ScheduleDates(asked)), GetParam().matchday);
}

// Matchdays on Sundays 17, 24 and 31 October 2027.
INSTANTIATE_TEST_SUITE_P(
    Season, ConstraintDateMeant,
    ::testing::Values(
        ConstraintDateCase{"MatchdaysOwnDateForAnyClub", 0, QDate(2027, 10, 24), 2},
        ConstraintDateCase{"SaturdayOfASaturdayClub", 0, QDate(2027, 10, 23), 2},
        ConstraintDateCase{"MondayOfAMondayClub", 1, QDate(2027, 10, 25), 2},
        ConstraintDateCase{"SaturdayOfAMondayClub", 1, QDate(2027, 10, 23), std::nullopt},
        ConstraintDateCase{"SaturdayOfAClubOnTheMatchday", 2, QDate(2027, 10, 30), std::nullopt},
        ConstraintDateCase{"SaturdayAfterTheLastMatchday", 0, QDate(2027, 11, 6), std::nullopt}),
    sferandi::testing::CaseName());

TEST(ConstraintDateMeant, ASaturdayKeepsTheClubAwayOnThatWeekEndsMatchday) {
    SeasonSpec asked = DatedSeason();
    asked.homeKickOffs = {{0, kSaturday, QTime(15, 30)}};
    asked.constraints = {{Kind::kAway, 0, 0, QDate(2027, 10, 23)}};
    ASSERT_EQ(Validate(asked), std::vector<Problem>{});
    const Season season = std::get<Season>(Plan(asked));
    // Saturday 23 October is club 0's day for the matchday of Sunday the 24th, the second one, at
    // index 1. The club must be away there although the date asked for is not the matchday's own.
    for (const Fixture& match : season.matchdays.at(1).matches) {
        EXPECT_NE(match.sides.home, 0);
    }
}

// ---- The season file

TEST(HomeVenuesFile, ComesBackAsTheSameSeasonInVersionTwo) {
    SeasonSpec asked = DatedSeason();
    // The quotes and the comma check the escaping, and team 2 before team 0 checks that the file
    // keeps the order given, since the seasons are compared list by list.
    asked.grounds = {{2, "Stadio \"Comunale\", via Roma 1"}, {0, "Campo sportivo"}};
    asked.homeKickOffs = {{0, kSaturday, QTime(15, 30)}, {3, kDayBefore, QTime(10, 30)}};
    const QByteArray bytes = SeasonFileBytes(asked);
    EXPECT_TRUE(bytes.contains("\"versione\": 2"));
    EXPECT_TRUE(bytes.contains("\"giorno\": \"sabato\""));
    EXPECT_TRUE(bytes.contains("\"giorno\": \"-1\""));
    const SeasonFileRead read = ParseSeasonFile(bytes);
    // The reason is read only when the assertion fails, as the macro evaluates the streamed part
    // in its failing branch. On a successful read std::get would throw there.
    ASSERT_TRUE(std::holds_alternative<SeasonSpec>(read))
        << std::get<SeasonFileError>(read).reason;
    EXPECT_EQ(std::get<SeasonSpec>(read), asked);
    // Writing the season again must give the same bytes, so opening and saving a file changes
    // nothing in it.
    EXPECT_EQ(SeasonFileBytes(std::get<SeasonSpec>(read)), bytes);
}

TEST(HomeVenuesFile, ASeasonWithoutThemStaysInVersionOne) {
    EXPECT_TRUE(SeasonFileBytes(DatedSeason()).contains("\"versione\": 1"));
}

struct FileRefusalCase {
    std::string name;
    // Further keys of the outer object. The text must start with a comma, as it is placed after
    // the dates and before the closing brace.
    std::string rest;
    std::string reason;
};

class HomeVenuesFileRefused : public ::testing::TestWithParam<FileRefusalCase> {};

TEST_P(HomeVenuesFileRefused, SaysWhatIsWrong) {
    // The fixed part has to be valid on its own, so that the reason reported can only come from
    // the text the case adds.
    const std::string bytes =
        R"({"formato": "sferandi-stagione", "versione": 2, "squadre": ["A", "B"], )"
        R"("metodo": "berger", "ritorno": "nessuno", "date": {"inizio": "2027-10-17"})" +
        GetParam().rest + "}";
    const SeasonFileRead read = ParseSeasonFile(QByteArray::fromStdString(bytes));
    ASSERT_TRUE(std::holds_alternative<SeasonFileError>(read));
    EXPECT_EQ(std::get<SeasonFileError>(read).reason, GetParam().reason);
}

// The reasons name a place in the file, with entries counted from 1, so the first ground is
// "campi[1]". A missing key is worded like a value of the wrong type: without "ora" the reason
// asks for a text, while "25:00" is a text and gets the allowed range instead. Unknown keys are
// refused and not ignored.
INSTANTIATE_TEST_SUITE_P(
    Season, HomeVenuesFileRefused,
    ::testing::Values(
        FileRefusalCase{"GroundsNotAList", R"(, "campi": {})",
                        "il campo \"campi\" deve essere un elenco"},
        FileRefusalCase{"GroundWithoutTeam", R"(, "campi": [{"campo": "Stadio"}])",
                        "il campo \"campi[1].squadra\" deve essere un numero intero da 1 a "
                        "1000000"},
        FileRefusalCase{"GroundNotText", R"(, "campi": [{"squadra": 1, "campo": 3}])",
                        "il campo \"campi[1].campo\" deve essere un testo"},
        FileRefusalCase{"GroundUnknownKey",
                        R"(, "campi": [{"squadra": 1, "campo": "S", "ora": "15:30"}])",
                        "il campo \"campi[1].ora\" non è previsto"},
        FileRefusalCase{"KickOffDayUnknown",
                        R"(, "orari_casa": [{"squadra": 1, "giorno": "domani", "ora": "15:30"}])",
                        "il campo \"orari_casa[1].giorno\" deve essere un giorno della settimana "
                        "(lunedì ... domenica) o uno scarto da -3 a +3"},
        FileRefusalCase{"KickOffTimeInvalid",
                        R"(, "orari_casa": [{"squadra": 2, "giorno": "sabato", "ora": "25:00"}])",
                        "il campo \"orari_casa[1].ora\" deve essere un'ora HH:MM da 00:00 a "
                        "23:59"},
        FileRefusalCase{"KickOffWithoutTime",
                        R"(, "orari_casa": [{"squadra": 2, "giorno": "sabato"}])",
                        "il campo \"orari_casa[1].ora\" deve essere un testo"}),
    sferandi::testing::CaseName());

}  // namespace
