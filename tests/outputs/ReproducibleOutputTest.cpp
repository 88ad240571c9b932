// A season written twice with the same context gives the same bytes in
// every text format and the spreadsheet, the iCalendar file's DTSTAMP included: no writer reads
// the clock. The moment in the context is the one the file carries.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CalendarOutput.h"
#include "OutputFormat.h"
#include "SeasonFixtures.h"

namespace {

using sferandi::Method;
using sferandi::ReportOptions;
using sferandi::ReturnLeg;
using sferandi::outputs::CalendarOutput;
using sferandi::outputs::OutputFormat;
using sferandi::outputs::OutputFormatName;
using sferandi::outputs::RunContext;
using sferandi::testing::ContextOf;
using sferandi::testing::SeasonOf;

class SameContext : public ::testing::TestWithParam<OutputFormat> {};

TEST_P(SameContext, GivesTheSameBytesEveryTime) {
    ReportOptions options;
    options.calendar.method = Method::kBerger;
    options.calendar.returnLeg = ReturnLeg::kFide;
    options.teamSummary = true;
    options.drawSeed = 42;
    sferandi::season::SeasonDates dates =
        sferandi::testing::WeeklyDates(QDate(2027, 3, 14), 14);
    dates.kickOff = QTime(15, 0);
    dates.zone = QTimeZone("Europe/Rome");
    const auto season = SeasonOf(sferandi::testing::ClubNames(7), options, dates);
    // A moment long past: a writer that read the clock could not match it.
    const RunContext context =
        ContextOf("15/12/2026", options, QDateTime(QDate(2001, 2, 3), QTime(4, 5, 6), QTimeZone::utc()));

    const std::string first = CalendarOutput(GetParam(), season, context).text;
    const std::string second = CalendarOutput(GetParam(), season, context).text;
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first, second);
    if (GetParam() == OutputFormat::kIcs) {
        EXPECT_NE(first.find("\r\nDTSTAMP:20010203T040506Z\r\n"), std::string::npos) << first;
    }
}

INSTANTIATE_TEST_SUITE_P(Formats, SameContext,
                         ::testing::Values(OutputFormat::kText, OutputFormat::kCsv,
                                           OutputFormat::kJson, OutputFormat::kIcs,
                                           OutputFormat::kHtml, OutputFormat::kXlsx),
                         [](const auto& row) { return std::string(OutputFormatName(row.param)); });

// Two moments: only the DTSTAMP lines tell the files apart.
TEST(IcsStamp, FollowsTheContextAndNothingElse) {
    const auto season = SeasonOf(sferandi::testing::ClubNames(4), {},
                                 sferandi::testing::WeeklyDates(QDate(2027, 1, 10), 3));
    const QDateTime early(QDate(2026, 12, 15), QTime(9, 30), QTimeZone::utc());
    const std::string a =
        CalendarOutput(OutputFormat::kIcs, season, ContextOf("X", {}, early)).text;
    const std::string b =
        CalendarOutput(OutputFormat::kIcs, season, ContextOf("X", {}, early.addSecs(61))).text;
    std::string expected = a;
    for (std::size_t at = expected.find("DTSTAMP:20261215T093000Z"); at != std::string::npos;
         at = expected.find("DTSTAMP:20261215T093000Z", at)) {
        expected.replace(at, 24, "DTSTAMP:20261215T093101Z");
    }
    EXPECT_NE(a, b);
    EXPECT_EQ(b, expected);
}

}  // namespace
