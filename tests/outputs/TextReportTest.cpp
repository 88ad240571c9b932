// The driver's text report, written from a collected season, against the
// report written while the engine walks the same calendar (the window's):
// the same bytes for every shape, option and failure; and the date lines
// that only a season with dates has.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "CalendarReport.h"
#include "SeasonFixtures.h"
#include "TextBufferSink.h"
#include "TextReport.h"

namespace {

using sferandi::BuildChampionship;
using sferandi::Method;
using sferandi::ReportOptions;
using sferandi::ReturnLeg;
using sferandi::outputs::CalendarText;
using sferandi::outputs::TextBufferSink;
using sferandi::outputs::TextReport;
using sferandi::season::SeasonDates;
using sferandi::testing::ClubNames;
using sferandi::testing::ContextOf;
using sferandi::testing::SeasonOf;

// Handed to both report paths, so a difference between the two texts can't come from the moment
// they carry.
constexpr std::string_view kStamp = "15/12/2026 17:05:09";

// The same options with only what a report may add beyond the window's.
struct Variant {
    // Added to each failed comparison's message, since one test instance runs all the variants in
    // a loop.
    const char* name;
    bool teamSummary;
    bool oneTeam;
    bool drawSeed;
};

// The flags are positional: team summary, one team, draw seed. The one-team row keeps the summary
// on, so both sides must agree on how the two options combine.
constexpr Variant kVariants[] = {
    {"Plain", false, false, false},
    {"Summary", true, false, false},
    {"OneTeamWithSummary", true, true, false},
    {"SeedAndSummary", true, false, true},
};

using Shape = std::tuple<int, Method, ReturnLeg>;

class SeasonReport : public ::testing::TestWithParam<Shape> {};

// With 39 team counts, 2 methods and 3 return legs there are 234 instances, each comparing four
// variants. Names and options are built once per comparison and go to both paths, so only the way
// the report is produced differs.
TEST_P(SeasonReport, IsTheWalkedReportByteForByte) {
    const auto [count, method, returnLeg] = GetParam();
    const std::vector<std::string> names = ClubNames(count);
    for (const Variant& variant : kVariants) {
        ReportOptions options;
        options.calendar.method = method;
        options.calendar.returnLeg = returnLeg;
        options.teamSummary = variant.teamSummary;
        if (variant.oneTeam) {
            // For 2 to 40 teams this gives 1 to 20, so it is never zero and stays below the team
            // count.
            options.onlyTeam = count / 2;
        }
        if (variant.drawSeed) {
            // The largest unsigned 64-bit value, 2^64 - 1. If one path passed it through a signed
            // or narrower type, the number would change there and the texts would differ.
            options.drawSeed = 18446744073709551615ULL;
        }
        // A fresh sink for each variant, or the text of the earlier variants would still be in it.
        TextBufferSink walked;
        const bool walkedComplete = BuildChampionship(names, walked, kStamp, options);
        const CalendarText written = TextReport(SeasonOf(names, options), ContextOf(kStamp, options));
        EXPECT_EQ(written.text, walked.Text()) << variant.name;
        // Compared apart from the text: a caller acts on this flag, and equal bytes don't prove
        // that both paths report a failure alike.
        EXPECT_EQ(written.complete, walkedComplete) << variant.name;
    }
}

// Test names must be unique and free of punctuation. The array is indexed by the enumerator's
// integer value, so its order has to match ReturnLeg and a new enumerator needs an entry. Nine
// teams, classic, no return leg gives "Teams9ClassicFirstLegOnly".
std::string ShapeName(const ::testing::TestParamInfo<Shape>& row) {
    const auto [count, method, returnLeg] = row.param;
    static const char* const legs[] = {"FirstLegOnly", "Mirrored", "Fide"};
    return "Teams" + std::to_string(count) + (method == Method::kBerger ? "Berger" : "Classic") +
           legs[static_cast<int>(returnLeg)];
}

// Every count, so that every classic run that ends in ERRORE is among them.
INSTANTIATE_TEST_SUITE_P(Shapes, SeasonReport,
                         ::testing::Combine(::testing::Range(2, 41),
                                            ::testing::Values(Method::kClassic, Method::kBerger),
                                            ::testing::Values(ReturnLeg::kNone,
                                                              ReturnLeg::kMirrored,
                                                              ReturnLeg::kFide)),
                         ShapeName);

// Splits at each newline and drops the newline itself. Empty lines are kept, so "a\n\nb\n" gives
// "a", "" and "b"; text after the last newline is left out.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t from = 0;
    for (std::size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', from)) {
        lines.push_back(text.substr(from, end - from));
        from = end + 1;
    }
    return lines;
}

TEST(SeasonReportDates, EachDateLineFollowsItsMatchdayAndNothingElseChanges) {
    ReportOptions options;
    options.calendar.method = Method::kBerger;
    options.calendar.returnLeg = ReturnLeg::kMirrored;
    const std::vector<std::string> names = ClubNames(3);
    const std::vector<std::string> plain =
        Lines(TextReport(SeasonOf(names, options), ContextOf(kStamp)).text);
    // Six matchdays; dates for only five, so the sixth has no line.
    SeasonDates dates = sferandi::testing::WeeklyDates(QDate(2027, 1, 10), 5);
    dates.kickOff = QTime(20, 45);
    const std::vector<std::string> dated =
        Lines(TextReport(SeasonOf(names, options, dates), ContextOf(kStamp)).text);

    // The dated report is split in two: date lines are checked where they stand, and the rest must
    // equal the report without dates.
    std::vector<std::string> withoutDates;
    int datesSeen = 0;
    for (std::size_t i = 0; i < dated.size(); ++i) {
        // 10 January 2027 is a Sunday and the dates are a week apart, so every date line starts
        // this way. Another first weekday would need another prefix here.
        if (dated[i].starts_with("domenica ")) {
            ++datesSeen;
            // Stops the test before `i - 1` could wrap around at index zero.
            ASSERT_GT(i, 0U);
            // Three clubs need three matchdays a leg, so dates 1 to 3 follow first-leg headings
            // and 4 and 5 follow return-leg ones.
            EXPECT_EQ(dated[i - 1], "Giornata: " + std::to_string(datesSeen) +
                                        (datesSeen <= 3 ? " (andata)" : " (ritorno)"));
        } else {
            withoutDates.push_back(dated[i]);
        }
    }
    // Without this count, a report with no date lines at all would pass the loop and the final
    // comparison.
    EXPECT_EQ(datesSeen, 5);
    const auto second = std::find(dated.begin(), dated.end(), "Giornata: 2 (andata)");
    ASSERT_NE(second, dated.end());
    EXPECT_EQ(*(second + 1), "domenica 17 gennaio 2027, ore 20:45");
    EXPECT_EQ(withoutDates, plain);
}

// The failed matchday's number and date come before the ERRORE block, and
// the summary after it counts the completed matchdays only.
TEST(SeasonReportDates, ClassicFailureShowsTheFailedMatchdayAndItsDate) {
    // The calendar options stay at their defaults, and the test relies on nine clubs failing at
    // matchday 8 with them.
    ReportOptions options;
    options.teamSummary = true;
    const std::vector<std::string> names = ClubNames(9);
    const SeasonDates dates = sferandi::testing::WeeklyDates(QDate(2027, 1, 10), 9);
    const CalendarText written =
        TextReport(SeasonOf(names, options, dates), ContextOf(kStamp, options));
    EXPECT_FALSE(written.complete);
    // One unbroken string, so order and blank lines are checked too. The eighth date is 49 days
    // after 10 January, 28 February; with no kick-off set, the line has no time.
    EXPECT_NE(written.text.find("\nGiornata: 8\ndomenica 28 febbraio 2027\n\n"
                                "===================================\nERRORE\n"
                                "===================================\n\n"
                                "===================================\nRiepilogo per squadra\n"),
              std::string::npos)
        << written.text;
    // A ninth date was supplied, yet nothing may be written for a matchday after the failed one.
    EXPECT_EQ(written.text.find("Giornata: 9"), std::string::npos);
}

}  // namespace
