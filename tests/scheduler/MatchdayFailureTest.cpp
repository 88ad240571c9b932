// Past eight teams most calendars cannot be finished: the builder reports
// the failure on a known matchday and leaves the table as it was.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FixtureTable.h"
#include "MatchdayBuilder.h"

namespace sferandi {
namespace {

// Matchdays are counted from 1, so 0 cannot be mistaken for a failing one.
constexpr std::int32_t kCompletes = 0;

struct FailureCase {
    std::int32_t teams;
    std::int32_t failingMatchday;  // kCompletes when every matchday is built
};

// In the row {10, 4}, ten teams get three matchdays built and the fourth fails, although a full
// calendar would have nine.
constexpr FailureCase kFailureCases[] = {
    {9, 8},   {10, 4},  {11, 9},  {12, 4},  {13, 11}, {14, 6},  {15, 8},
    {16, kCompletes},   {17, 9},  {18, 4},  {19, 9},  {20, 4},  {21, 10},
    {22, 6},  {23, 8},  {24, 8},  {25, 8},  {26, 4},  {27, 9},  {28, 4},
    {29, 9},  {30, 6},  {31, 10}, {32, kCompletes},   {33, 10}, {34, 4},
    {35, 9},  {36, 4},  {37, 11}, {38, 6},  {39, 9},  {40, 8},
};

class MatchdayFailureTest : public ::testing::TestWithParam<FailureCase> {};

TEST_P(MatchdayFailureTest, FailsOnItsMatchdayLeavingTheTableUntouched) {
    const FailureCase& c = GetParam();
    FixtureTable table(c.teams);
    // The number of matchdays that must succeed: 3 for {10, 4}, but all 15 for 16 teams, whose
    // calendar completes.
    const std::int32_t lastBuilt =
        c.failingMatchday == kCompletes ? table.MatchdayCount() : c.failingMatchday - 1;
    // The failure only shows on a table filled by the earlier matchdays, so one of these failing
    // too soon ends the test.
    for (std::int32_t day = 1; day <= lastBuilt; ++day) {
        ASSERT_TRUE(BuildMatchday(table).complete) << "matchday " << day;
    }
    if (c.failingMatchday == kCompletes) {
        EXPECT_EQ(table.PlacedCount(), table.MatchCount());
        return;
    }

    // Copied before the failing call, so the comparisons below are made against the earlier values
    // and not against the table's current state.
    const std::vector<std::int32_t> countersBefore(table.PlayedCounters().begin(),
                                                   table.PlayedCounters().end());
    const std::vector<std::int32_t> placedBefore(table.PlacedList().begin(),
                                                 table.PlacedList().end());
    const Matchday failed = BuildMatchday(table);
    EXPECT_FALSE(failed.complete);
    EXPECT_EQ(std::vector<std::int32_t>(table.PlayedCounters().begin(),
                                        table.PlayedCounters().end()),
              countersBefore);
    EXPECT_EQ(std::vector<std::int32_t>(table.PlacedList().begin(), table.PlacedList().end()),
              placedBefore);
    // The per-match lookup and the placed list must still agree after the failure. Comparing the
    // list alone would miss a match that was tried, taken back out of the list, but still marked
    // as placed.
    for (std::int32_t m = 0; m < table.MatchCount(); ++m) {
        ASSERT_EQ(table.Placed(m), IsMatchPlaced(m, table.PlacedList(), table.PlacedCount()))
            << "match index " << m;
    }
}

// The expected result is part of the test name, as in Teams10FailsOnMatchday4 or Teams16Completes,
// so changing a row also renames its test.
INSTANTIATE_TEST_SUITE_P(LargeTeamCounts, MatchdayFailureTest, ::testing::ValuesIn(kFailureCases),
                         [](const auto& row) {
                             const FailureCase& c = row.param;
                             return "Teams" + std::to_string(c.teams) +
                                    (c.failingMatchday == kCompletes
                                         ? std::string("Completes")
                                         : "FailsOnMatchday" + std::to_string(c.failingMatchday));
                         });

}  // namespace
}  // namespace sferandi
