// The calendar text, line by line, and the use of the sink.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CalendarReport.h"
#include "ExpectedReport.h"
#include "RecordingSink.h"
#include "TeamNames.h"

namespace sferandi {
namespace {

constexpr std::string_view kStamp = "15/12/2024 10:30:00";

// One full-text comparison: fixture names the expected text, which ExpectedReport is given
// together with the same stamp and team names as the run.
struct ReportCase {
    const char* name;
    const char* fixture;
    std::vector<std::string> teams;
};

const ReportCase kReportCases[] = {
    {"ThreeTeams", "three_teams.txt", {"Ancona", "Bari", "Como"}},
    // Ends in the failure block on matchday 8.
    {"NineTeamsFailing", "nine_teams.txt",
     {"Ancona", "Bari", "Como", "Lecce", "Monza", "Parma", "Pisa", "Roma", "Udine"}},
};

class ReportTextTest : public ::testing::TestWithParam<ReportCase> {};

// The sink's lines, each ended by a line break as the driver writes them.
std::string Text(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line;
        text += '\n';
    }
    return text;
}

TEST_P(ReportTextTest, MatchesTheExpectedReport) {
    const ReportCase& c = GetParam();
    testing::RecordingSink sink;
    BuildChampionship(c.teams, sink, kStamp);

    EXPECT_EQ(Text(sink.lines), testing::ExpectedReport(c.fixture, kStamp, c.teams));
}

INSTANTIATE_TEST_SUITE_P(Fixtures, ReportTextTest, ::testing::ValuesIn(kReportCases),
                         [](const auto& row) { return std::string(row.param.name); });

struct LineCountCase {
    std::int32_t teams;
    std::size_t lines;
};

// These totals fit 8 fixed lines, 4 per matchday and one per match or rest: 5 teams give 8 + 5 *
// (4 + 2 + 1) = 43. An odd count and the next even one agree because the rest line takes the place
// of the extra match, over the same number of matchdays.
constexpr LineCountCase kLineCountCases[] = {
    {2, 13}, {3, 26}, {4, 26}, {5, 43}, {6, 43}, {7, 64}, {8, 64},
};

class ReportLineCountTest : public ::testing::TestWithParam<LineCountCase> {};

TEST_P(ReportLineCountTest, LinesAndRestingTeams) {
    const LineCountCase& c = GetParam();
    testing::RecordingSink sink;
    BuildChampionship(testing::NumberedNames(c.teams), sink, kStamp);

    EXPECT_EQ(sink.lines.size(), c.lines);
    const auto restLines = std::count_if(sink.lines.begin(), sink.lines.end(), [](const auto& line) {
        return line.starts_with("Riposa: ");
    });
    // With an odd count each matchday (as many as teams) names its resting team.
    EXPECT_EQ(restLines, c.teams % 2 != 0 ? c.teams : 0);
    EXPECT_EQ(std::count(sink.lines.begin(), sink.lines.end(), "ERRORE"), 0);
}

INSTANTIATE_TEST_SUITE_P(TeamCounts, ReportLineCountTest, ::testing::ValuesIn(kLineCountCases),
                         [](const auto& row) { return "Teams" + std::to_string(row.param.teams); });

TEST(ReportSink, ClearedFirstAndOnlyOnce) {
    testing::RecordingSink sink;
    // Put in directly, not through Append, so the counters still start at zero while there is old
    // text to clear.
    sink.lines = {"calendario precedente"};
    BuildChampionship(testing::NumberedNames(5), sink, kStamp);

    EXPECT_EQ(sink.clears, 1);
    // The field starts at -1, so 0 shows both that Clear ran and that no line was appended before
    // it.
    EXPECT_EQ(sink.appendsBeforeFirstClear, 0);
    ASSERT_FALSE(sink.lines.empty());
    EXPECT_EQ(sink.lines.front(), kSeparator);
    // A leftover old line would make it 44.
    EXPECT_EQ(sink.lines.size(), 43U);
}

TEST(ReportSink, SecondRunRewritesTheSameText) {
    const std::vector<std::string> names = testing::NumberedNames(7);
    testing::RecordingSink sink;
    BuildChampionship(names, sink, kStamp);
    const std::vector<std::string> first = sink.lines;
    BuildChampionship(names, sink, kStamp);

    // The sink is reused without a reset: each run clears it once, so the second text replaces the
    // first 64 lines instead of following them.
    EXPECT_EQ(sink.clears, 2);
    EXPECT_EQ(sink.lines, first);
}

}  // namespace
}  // namespace sferandi
