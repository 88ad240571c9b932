// The implied clauses only hard questions get (the counters of crowded
// sets, the limits and edges of shared grounds on the partner numbers) may
// speed the solver up but must not lose a numbering. Small sets seldom need
// them, so here every model gets them from the start: on each reading of
// the table, the first numbering in draw order must be the one trying every
// numbering finds, and a set with none must be refused.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <numeric>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "BergerDraw.h"
#include "ConstraintCheck.h"
#include "FirstNumbering.h"
#include "NumberingModel.h"
#include "NumberingSolver.h"

namespace sferandi {
namespace {

// A small set drawn from `seed`: 3 to 7 teams, any legs, a draw or none,
// and a few constraints of every kind, half of them shared grounds, so
// that chains, rings and clubs with three neighbours all come up.
NumberingProblem SmallSet(std::uint64_t seed) {
    std::mt19937_64 dice(seed);
    const auto below = [&](std::int32_t bound) {
        return static_cast<std::int32_t>(UniformBelow(dice, static_cast<std::uint64_t>(bound)));
    };
    NumberingProblem problem;
    problem.teamCount = 3 + below(5);
    problem.returnLeg = std::array{ReturnLeg::kNone, ReturnLeg::kMirrored, ReturnLeg::kFide}
        [static_cast<std::size_t>(below(3))];
    if (below(2) == 0) {
        problem.drawOrder = DrawOrder(problem.teamCount, seed);
    }
    const std::int32_t n = problem.teamCount;
    const std::int32_t days =
        (n % 2 == 0 ? n - 1 : n) * (problem.returnLeg == ReturnLeg::kNone ? 1 : 2);
    const std::int32_t count = 2 + below(n + 1);
    for (std::int32_t i = 0; i < count; ++i) {
        const std::int32_t team = below(n);
        const std::int32_t kind = below(10);
        if (kind < 5) {
            problem.constraints.push_back(SharedGround(team, (team + 1 + below(n - 1)) % n));
        } else if (kind < 6) {
            problem.constraints.push_back(FixedNumber(team, 1 + below(n)));
        } else {
            const std::int32_t day = 1 + below(days);
            problem.constraints.push_back(kind < 8 ? HomeOn(team, day) : AwayOn(team, day));
        }
    }
    return problem;
}

std::vector<std::int32_t> DrawOrderOf(const NumberingProblem& problem) {
    std::vector<std::int32_t> order = problem.drawOrder;
    if (order.empty()) {
        order.resize(static_cast<std::size_t>(problem.teamCount));
        std::iota(order.begin(), order.end(), 0);
    }
    return order;
}

// Over every numbering on one reading: the numbers, in draw order, of the
// one the draw prefers among those that break no constraint.
std::optional<std::vector<std::int32_t>> FirstByTryingAll(const NumberingProblem& problem,
                                                          TableReading reading) {
    const std::vector<std::int32_t> order = DrawOrderOf(problem);
    BergerNumbering numbering{std::vector<std::int32_t>(order.size()), reading.venuesSwapped,
                              reading.roundsReversed};
    std::iota(numbering.teamOfNumber.begin(), numbering.teamOfNumber.end(), 0);
    std::optional<std::vector<std::int32_t>> best;
    do {
        if (!BrokenConstraints(problem, numbering).empty()) {
            continue;
        }
        std::vector<std::int32_t> numberOf(order.size());
        for (std::size_t k = 0; k < order.size(); ++k) {
            numberOf[static_cast<std::size_t>(numbering.teamOfNumber[k])] =
                static_cast<std::int32_t>(k + 1);
        }
        std::vector<std::int32_t> key;
        for (const std::int32_t team : order) {
            key.push_back(numberOf[static_cast<std::size_t>(team)]);
        }
        if (!best || key < *best) {
            best = key;
        }
    } while (std::next_permutation(numbering.teamOfNumber.begin(), numbering.teamOfNumber.end()));
    return best;
}

class StrengthenedModel : public ::testing::TestWithParam<std::uint64_t> {};

// With every constraint in force, and with only every other one, as the
// shrinking of a conflict asks: the clauses of the constraints left out
// must then bar nothing.
TEST_P(StrengthenedModel, FindsWhatTryingEveryNumberingFinds) {
    const NumberingProblem problem = SmallSet(GetParam());
    std::vector<std::size_t> all(problem.constraints.size());
    std::iota(all.begin(), all.end(), std::size_t{0});
    std::vector<std::size_t> everyOther;
    for (std::size_t i = 0; i < all.size(); i += 2) {
        everyOther.push_back(i);
    }
    SearchBudget budget(kNumberingConflicts,
                        std::chrono::steady_clock::now() + std::chrono::seconds{30});
    for (const TableReading reading : {TableReading{false, false}, TableReading{true, false},
                                       TableReading{false, true}, TableReading{true, true}}) {
        NumberingModel model(problem, reading, budget);
        model.Strengthen();
        for (const auto& active : {all, everyOther}) {
            SCOPED_TRACE(testing::Message()
                         << "swapped " << reading.venuesSwapped << ", reversed "
                         << reading.roundsReversed << ", constraints in force " << active.size());
            NumberingProblem asked = problem;
            asked.constraints.clear();
            for (const std::size_t i : active) {
                asked.constraints.push_back(problem.constraints[i]);
            }
            const DrawnNumbers drawn = FirstInDrawOrder(model, active, DrawOrderOf(problem), {});
            const auto expected = FirstByTryingAll(asked, reading);
            ASSERT_FALSE(RunStopped(drawn.verdict));
            ASSERT_EQ(drawn.verdict == Verdict::kSatisfiable, expected.has_value());
            if (expected) {
                EXPECT_EQ(drawn.numbers, *expected);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, StrengthenedModel, ::testing::Range<std::uint64_t>(1, 301),
                         [](const ::testing::TestParamInfo<std::uint64_t>& row) {
                             return "Seed" + std::to_string(row.param);
                         });

}  // namespace
}  // namespace sferandi
