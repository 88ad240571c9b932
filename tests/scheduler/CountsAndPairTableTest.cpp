// The championship counts and the pair table of a new fixture table.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FixtureTable.h"
#include "SchedulerPrinters.h"

namespace sferandi {
namespace {

using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::SizeIs;

struct CountsCase {
    std::int32_t teams;
    ChampionshipCounts counts;  // matches, matches per matchday, matchdays
};

// Each pairing is met once, so n teams need n(n-1)/2 matches, n/2 rounded down on a matchday. Five
// teams give 10 matches, 2 at a time, hence 5 matchdays, because one team rests on each; six give
// 15, 3 at a time, and also 5 matchdays.
constexpr CountsCase kCountsCases[] = {
    {2, {1, 1, 1}},   {3, {3, 1, 3}},   {4, {6, 2, 3}},     {5, {10, 2, 5}},
    {6, {15, 3, 5}},  {7, {21, 3, 7}},  {8, {28, 4, 7}},    {40, {780, 20, 39}},
};

class CountsTest : public ::testing::TestWithParam<CountsCase> {};

TEST_P(CountsTest, NewTableHasTheCountsAndNothingPlaced) {
    const CountsCase& c = GetParam();
    EXPECT_EQ(CountsFor(c.teams), c.counts);

    const FixtureTable table(c.teams);
    EXPECT_EQ(table.TeamCount(), c.teams);
    EXPECT_EQ(table.Counts(), c.counts);
    // Each(0) also passes on an empty range, so the size has to be checked as well.
    EXPECT_THAT(table.PlayedCounters(), SizeIs(c.teams));
    EXPECT_THAT(table.PlayedCounters(), Each(0));
    EXPECT_EQ(table.PlacedCount(), 0);
    EXPECT_THAT(table.PlacedList(), SizeIs(0));
}

INSTANTIATE_TEST_SUITE_P(TeamCounts, CountsTest, ::testing::ValuesIn(kCountsCases),
                         [](const auto& row) { return "Teams" + std::to_string(row.param.teams); });

// Walks the match indices from 0 upwards, so the result shows the table's order and length as well
// as its contents.
std::vector<Pairing> PairTable(const FixtureTable& table) {
    std::vector<Pairing> pairs;
    for (std::int32_t m = 0; m < table.MatchCount(); ++m) {
        pairs.push_back(table.PairingOf(m));
    }
    return pairs;
}

TEST(PairTable, ListsEveryPairingInNestedLoopOrder) {
    EXPECT_THAT(PairTable(FixtureTable(2)), ElementsAre(Pairing{0, 1}));
    EXPECT_THAT(PairTable(FixtureTable(4)),
                ElementsAre(Pairing{0, 1}, Pairing{0, 2}, Pairing{0, 3}, Pairing{1, 2},
                            Pairing{1, 3}, Pairing{2, 3}));
}

// Team 0 has 39 opponents and takes indices 0 to 38, so team 1 starts at 39 with (1, 2), and the
// last of the 780 entries is index 779. The count is asserted first because the lookups below rely
// on those indices existing.
TEST(PairTable, FortyTeamsFillItToCapacity) {
    const FixtureTable table(kMaxTeams);
    ASSERT_EQ(table.MatchCount(), kMaxMatches);
    EXPECT_EQ(table.PairingOf(0), (Pairing{0, 1}));
    EXPECT_EQ(table.PairingOf(38), (Pairing{0, 39}));
    EXPECT_EQ(table.PairingOf(39), (Pairing{1, 2}));
    EXPECT_EQ(table.PairingOf(779), (Pairing{38, 39}));
}

// MatchIndexOf is the inverse of the table for every pairing of every team
// count: each (first, second) with first < second is found at the index the
// formula gives, so the table holds each pairing exactly once.
class MatchIndexTest : public ::testing::TestWithParam<std::int32_t> {};

// With 4 teams, (1, 2) comes after the three pairings of team 0 and must get index 3. The range is
// asserted before the lookup, so a wrong formula stops the test instead of reading outside the
// table.
TEST_P(MatchIndexTest, AgreesWithThePairTable) {
    const std::int32_t teams = GetParam();
    const FixtureTable table(teams);
    for (std::int32_t first = 0; first < teams; ++first) {
        for (std::int32_t second = first + 1; second < teams; ++second) {
            const std::int32_t m = MatchIndexOf(teams, first, second);
            ASSERT_GE(m, 0);
            ASSERT_LT(m, table.MatchCount());
            EXPECT_EQ(table.PairingOf(m), (Pairing{first, second})) << "match index " << m;
        }
    }
}

// Range leaves out its end value, so the + 1 is what brings kMaxTeams into the run.
INSTANTIATE_TEST_SUITE_P(TeamCounts, MatchIndexTest, ::testing::Range(kMinTeams, kMaxTeams + 1),
                         [](const auto& row) { return "Teams" + std::to_string(row.param); });

}  // namespace
}  // namespace sferandi
