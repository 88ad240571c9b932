// The draw of the Berger numbers: uniform, a permutation, and fixed by the
// seed. The golden rows pin the first matchday each seed gives, so a change
// of generator, shuffle or table shows at once.

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <string>

#include "BergerDraw.h"
#include "NumberingSolver.h"
#include "ValidCalendar.h"

namespace sferandi {
namespace {

TEST(BergerDraw, UniformBelowStaysInRangeAndReachesEveryValue) {
    std::mt19937_64 generator(7);
    for (const std::uint64_t bound : {1u, 2u, 3u, 7u, 40u}) {
        std::vector<int> seen(bound, 0);
        for (int i = 0; i < 2000; ++i) {
            const std::uint64_t value = UniformBelow(generator, bound);
            ASSERT_LT(value, bound);
            ++seen[value];
        }
        // 2000 draws: each value expected 2000/bound times, far above zero.
        EXPECT_TRUE(std::ranges::all_of(seen, [](int count) { return count > 0; }))
            << "bound " << bound;
    }
    // A bound just above half of 2^64 rejects almost half of the raw outputs
    // and must still end, below the bound.
    const std::uint64_t huge = (std::uint64_t{1} << 63) + 1;
    EXPECT_LT(UniformBelow(generator, huge), huge);
}

TEST(BergerDraw, IsAPermutationFixedByTheSeed) {
    for (std::int32_t teams = 2; teams <= kMaxTeams; ++teams) {
        const auto order = DrawOrder(teams, 2026);
        std::vector<std::int32_t> sorted = order;
        std::ranges::sort(sorted);
        std::vector<std::int32_t> identity(static_cast<std::size_t>(teams));
        std::iota(identity.begin(), identity.end(), 0);
        EXPECT_EQ(sorted, identity) << teams;
        EXPECT_EQ(DrawOrder(teams, 2026), order) << teams;
    }
    EXPECT_NE(DrawOrder(20, 1), DrawOrder(20, 2));
}

// The first matchday of the drawn calendar, "home-away" by team index and
// "/resting" for an odd count.
std::string FirstMatchday(std::int32_t teams, std::uint64_t seed) {
    NumberingProblem problem;
    problem.teamCount = teams;
    problem.drawOrder = DrawOrder(teams, seed);
    const NumberingOutcome outcome = SolveNumbering(problem);
    EXPECT_TRUE(outcome.numbering);
    if (!outcome.numbering) {
        return {};
    }
    // With nothing to meet, the draw alone gives the numbers.
    EXPECT_EQ(outcome.numbering->teamOfNumber, problem.drawOrder);
    EXPECT_FALSE(outcome.numbering->venuesSwapped);
    const auto days = testing::ValidCalendar(teams, {Method::kBerger, ReturnLeg::kNone,
                                                     *outcome.numbering})
                          .matchdays;
    std::string text;
    for (const MatchSides& match : days.front().matches) {
        text += (text.empty() ? "" : " ") + std::to_string(match.home) + "-" +
                std::to_string(match.away);
    }
    if (days.front().resting != kNoTeam) {
        text += " /" + std::to_string(days.front().resting);
    }
    return text;
}

struct GoldenRow {
    std::int32_t teams;
    std::uint64_t seed;
    std::string firstMatchday;
};

class DrawGolden : public ::testing::TestWithParam<GoldenRow> {};

TEST_P(DrawGolden, PinsTheFirstMatchday) {
    EXPECT_EQ(FirstMatchday(GetParam().teams, GetParam().seed), GetParam().firstMatchday);
}

INSTANTIATE_TEST_SUITE_P(
    Seeds, DrawGolden,
    ::testing::Values(GoldenRow{4, 1, "1-0 2-3"}, GoldenRow{4, 20261215, "2-1 0-3"},
                      GoldenRow{7, 1, "1-2 4-0 6-5 /3"}, GoldenRow{7, 20261215, "2-0 5-4 6-1 /3"},
                      GoldenRow{12, 1, "5-8 3-1 10-0 4-9 6-11 2-7"},
                      GoldenRow{12, 20261215, "10-9 8-5 4-6 3-1 0-2 7-11"},
                      GoldenRow{40, 18446744073709551615u,
                                "35-20 19-23 38-27 24-29 18-22 34-4 36-32 26-14 8-30 11-28 "
                                "25-0 21-3 10-31 13-2 6-12 33-5 9-16 15-1 17-39 7-37"}),
    [](const ::testing::TestParamInfo<GoldenRow>& row) {
        return "Teams" + std::to_string(row.param.teams) + "Seed" +
               std::to_string(row.param.seed);
    });

}  // namespace
}  // namespace sferandi
