// The text report read back: a whole report gives its calendar, and a report
// spoiled in one place is refused rather than read as some other calendar.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "CaseName.h"
#include "ExpectedReport.h"
#include "ReportReader.h"

namespace sferandi::testing {
namespace {

// An odd number of teams, so one rests on each matchday and the other eight play four matches.
const std::vector<std::string> kNine = {"Ancona", "Bari",  "Como", "Lecce", "Monza",
                                        "Parma",  "Pisa",  "Roma", "Udine"};

std::string NineTeams() { return ExpectedReport("nine_teams.txt", "X", kNine); }

// The failed matchday is number 8 and has no record of its own, which is why seven matchdays are
// stored.
TEST(ReportReader, ReadsTheMatchdaysUpToTheFailure) {
    const CalendarRecord calendar = CalendarFromReport(NineTeams(), kNine);
    ASSERT_EQ(calendar.matchdays.size(), 7u);
    EXPECT_EQ(calendar.failedDay, 8);
    const MatchdayRecord& first = calendar.matchdays.front();
    EXPECT_EQ(first.day, 1);
    EXPECT_EQ(first.leg, "andata");
    EXPECT_EQ(first.matches.front(), (MatchRecord{"Ancona", "Bari"}));
    EXPECT_EQ(first.matches.size(), 4u);
    EXPECT_EQ(first.resting, "Udine");
}

// One edit of the good report: the first occurrence of `from` becomes `to`, and the rest stays as
// it was.
struct SpoiledReport {
    std::string name;
    std::string from;
    std::string to;
};

class SpoiledReportRefused : public ::testing::TestWithParam<SpoiledReport> {};

TEST_P(SpoiledReportRefused, Throws) {
    std::string report = NineTeams();
    const std::size_t at = report.find(GetParam().from);
    // With a pattern that is not there, replace would throw by itself; stopping here shows that
    // the case no longer fits the report.
    ASSERT_NE(at, std::string::npos);
    report.replace(at, GetParam().from.size(), GetParam().to);
    EXPECT_THROW(CalendarFromReport(report, kNine), std::runtime_error);
}

// Each edit breaks one rule of the reader. "Bergamo" and "Nessuno" are not among the nine names, a
// match may not follow the rest, and heading 3 comes where 2 is due. Taking one "=" away leaves a
// line that is no longer the separator, and "ERRORI" is not the failure word.
INSTANTIATE_TEST_SUITE_P(
    OnePlace, SpoiledReportRefused,
    ::testing::Values(SpoiledReport{"UnknownTeam", "Ancona - Bari", "Ancona - Bergamo"},
                      SpoiledReport{"UnknownRestingTeam", "Riposa: Udine", "Riposa: Nessuno"},
                      SpoiledReport{"MatchAfterTheRest", "Riposa: Udine\n", "Riposa: Udine\nBari - Como\n"},
                      SpoiledReport{"MatchdaySkipped", "Giornata: 2\n", "Giornata: 3\n"},
                      SpoiledReport{"SeparatorMissing", "Riposa: Udine\n=", "Riposa: Udine\n"},
                      SpoiledReport{"FailureWithoutErrore", "ERRORE\n", "ERRORI\n"}),
    CaseName());

// Only the final line break is cut off, so the refusal comes before any block is read.
TEST(ReportReader, RefusesALastLineWithoutItsBreak) {
    const std::string report = NineTeams();
    EXPECT_THROW(CalendarFromReport(report.substr(0, report.size() - 1), kNine), std::runtime_error);
}

}  // namespace
}  // namespace sferandi::testing
