// The matchdays' dates worked out from the command line: start, cadence and
// skipped dates, for as many matchdays as the teams and the return leg make.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "CaseName.h"
#include "DateText.h"
#include "DriverInput.h"
#include "Validate.h"

namespace {

using sferandi::cli::DriverInputError;
using sferandi::cli::DriverRequest;
using sferandi::season::IsoDate;
using sferandi::cli::ReadDriverInput;

// Parses a command line against an empty standard input, so the names must come from the
// arguments. A refused line is recorded with ADD_FAILURE, which does not end the test: the caller
// goes on with a default request. An ASSERT macro would not compile here, because it returns
// without a value.
DriverRequest Read(const std::vector<std::string_view>& arguments) {
    std::istringstream noInput;
    auto result = ReadDriverInput(arguments, noInput);
    if (const auto* error = std::get_if<DriverInputError>(&result)) {
        ADD_FAILURE() << error->message;
        return {};
    }
    return std::get<DriverRequest>(std::move(result));
}

// One command line and the dates it must give. The arguments are views, so their text must outlive
// the table, as string literals do.
struct DatesCase {
    std::string name;
    std::vector<std::string_view> arguments;
    std::vector<std::string> dates;  // ISO, one per matchday
};

class SeasonDatesFromOptions : public ::testing::TestWithParam<DatesCase> {};

TEST_P(SeasonDatesFromOptions, GiveEveryMatchdayItsDate) {
    const DatesCase& c = GetParam();
    const DriverRequest request = Read(c.arguments);
    const auto planned = sferandi::season::ScheduleDates(request.asked);
    // Reading an empty optional below would be undefined, so the test stops here when no dates
    // were planned.
    ASSERT_TRUE(planned.has_value());
    // Dates are compared as text, so a failed row prints readable days; comparing whole vectors
    // also catches a matchday too many or too few.
    std::vector<std::string> dates;
    for (const QDate date : planned->matchdays) {
        dates.push_back(IsoDate(date));
    }
    EXPECT_EQ(dates, c.dates);
}

// A matchday that falls on a skipped date moves on by whole cadences, and the later ones count
// from where it lands. In TwoConsecutiveSkips the second matchday goes from 17 to 24 to 31
// January, and the third follows on 7 February. In FideReturnLegOfFiveTeams 12 December plus 14
// days is 26 December, skipped, then 9 January, skipped, so the ninth matchday is 23 January. A
// skipped date that no matchday reaches changes nothing.
INSTANTIATE_TEST_SUITE_P(
    Driver, SeasonDatesFromOptions,
    ::testing::Values(
        // Four teams: three matchdays, six with the return leg.
        DatesCase{"WeeklyByDefault",
                  {"--inizio", "2027-01-10", "A", "B", "C", "D"},
                  {"2027-01-10", "2027-01-17", "2027-01-24"}},
        DatesCase{"EveryThreeDaysOddTeams",
                  {"--inizio=2027-01-10", "--cadenza=3", "A", "B", "C"},
                  {"2027-01-10", "2027-01-13", "2027-01-16"}},
        DatesCase{"SkipMovesThatMatchdayAndTheLaterOnes",
                  {"--inizio", "2027-01-10", "--salta", "2027-01-17", "A", "B", "C", "D"},
                  {"2027-01-10", "2027-01-24", "2027-01-31"}},
        DatesCase{"TwoConsecutiveSkips",
                  {"--inizio", "2027-01-10", "--salta", "2027-01-17,2027-01-24", "A", "B", "C",
                   "D"},
                  {"2027-01-10", "2027-01-31", "2027-02-07"}},
        DatesCase{"SkipOnAReturnLegMatchday",
                  {"--inizio", "2027-01-10", "--andata-ritorno", "--salta", "2027-02-07", "A",
                   "B", "C", "D"},
                  {"2027-01-10", "2027-01-17", "2027-01-24", "2027-01-31", "2027-02-14",
                   "2027-02-21"}},
        DatesCase{"RepeatedSaltaInAnyOrder",
                  {"--salta", "2027-01-24", "--inizio", "2027-01-10", "--salta=2027-01-17", "A",
                   "B", "C", "D"},
                  {"2027-01-10", "2027-01-31", "2027-02-07"}},
        DatesCase{"SkipOnTheStartAndSkipsOffTheMatchdays",
                  {"--inizio", "2027-01-10", "--salta", "2027-01-13,2027-01-03,2027-01-10", "A",
                   "B", "C", "D"},
                  {"2027-01-17", "2027-01-24", "2027-01-31"}},
        DatesCase{"DailyOverALeapDay",
                  {"--inizio", "2028-02-27", "--cadenza", "1", "A", "B", "C", "D"},
                  {"2028-02-27", "2028-02-28", "2028-02-29"}},
        DatesCase{"AcrossTheNewYear",
                  {"--inizio", "2027-12-19", "A", "B", "C", "D"},
                  {"2027-12-19", "2027-12-26", "2028-01-02"}},
        DatesCase{"FideReturnLegOfFiveTeams",
                  {"--inizio", "2027-09-05", "--andata-ritorno=fide", "--cadenza", "14", "--salta",
                   "2027-12-26,2028-01-09", "A", "B", "C", "D", "E"},
                  {"2027-09-05", "2027-09-19", "2027-10-03", "2027-10-17", "2027-10-31",
                   "2027-11-14", "2027-11-28", "2027-12-12", "2028-01-23", "2028-02-06"}}),
    sferandi::testing::CaseName());

TEST(SeasonDates, TimeZoneAndDurationAreKeptOrDefaulted) {
    const auto plain = sferandi::season::ScheduleDates(Read({"--inizio", "2027-01-10", "A", "B"}).asked);
    ASSERT_TRUE(plain.has_value());
    EXPECT_FALSE(plain->kickOff.has_value());
    // The default zone is the machine's own, so it is compared with what Qt reports and not with a
    // fixed name.
    EXPECT_EQ(plain->zone, QTimeZone::systemTimeZone());
    EXPECT_EQ(plain->durationMinutes, 120);

    const auto timed = sferandi::season::ScheduleDates(
        Read({"--inizio", "2027-01-10", "--ora", "20:45", "--fuso", "America/New_York",
              "--durata", "95", "A", "B"})
            .asked);
    ASSERT_TRUE(timed.has_value());
    EXPECT_EQ(timed->kickOff, QTime(20, 45));
    EXPECT_EQ(timed->zone.id(), "America/New_York");
    EXPECT_EQ(timed->durationMinutes, 95);
}

TEST(SeasonDates, NoneWithoutStartAndTheTeamIndexForSquadra) {
    // The name is matched trimmed: "  C " finds "C", whose index counts from 0 and so is 2. A
    // missing --inizio does not refuse the line; it leaves the start empty.
    const DriverRequest request = Read({"--squadra", "  C ", "A", "B", "C"});
    EXPECT_FALSE(request.asked.start.has_value());
    EXPECT_EQ(request.onlyTeam, 2);
}

}  // namespace
