// The numbering solver on the hardest constraint sets found: a random hunt
// over 36 to 40 teams with 30 constraints each (shared grounds in chains,
// days at home or away, fixed numbers), keeping the slowest, plus two built
// by hand. BM_SlowestFound took over 40 s before groups were packed into
// the free runs exactly; it stays as the hunt's worst. Each run is one whole answer: the numbering first in draw order,
// or the refusal with its minimal conflict.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "BergerDraw.h"
#include "NumberingSolver.h"

namespace {

using sferandi::NumberingConstraint;
using sferandi::NumberingProblem;
using sferandi::ReturnLeg;

// One letter each: the hunt's sets are long.
constexpr auto S = sferandi::SharedGround;
constexpr auto A = sferandi::AwayOn;
constexpr auto H = sferandi::HomeOn;
constexpr auto N = sferandi::FixedNumber;

struct Instance {
    std::int32_t teams;
    ReturnLeg returnLeg;
    std::vector<std::int32_t> drawOrder;
    std::vector<NumberingConstraint> constraints;
};

// 39 teams, both legs: sixteen shared grounds in chains of up to five clubs and fourteen days
const Instance kFoundHardest = {
    39, ReturnLeg::kMirrored,
    {14, 4, 13, 32, 18, 16, 29, 6, 2, 10, 26, 30, 17, 27, 23, 15, 25, 34, 37, 7, 8, 20, 36, 12, 21, 19, 33, 3, 31, 28, 5, 22, 11, 35, 1, 24, 38, 0, 9},
    {S(38, 28), S(26, 27), S(27, 37), S(9, 5), S(25, 12), S(12, 1), S(19, 7), S(7, 4), S(18, 23), S(11, 6), S(6, 22), S(22, 36), S(36, 13), S(20, 24), S(24, 10), S(10, 30), A(1, 47), H(5, 14), A(17, 19), A(3, 27), H(36, 54), H(25, 68), A(12, 48), H(11, 49), A(8, 32), A(15, 77), H(21, 53), A(13, 46), A(15, 13), H(4, 8)}};
// 36 teams, both legs: seventeen pairs of clubs and thirteen days that cannot all hold; the conflict named has nineteen
const Instance kConflictOfNineteen = {
    36, ReturnLeg::kMirrored,
    {28, 20, 0, 14, 7, 33, 27, 32, 29, 10, 2, 15, 35, 26, 31, 13, 12, 23, 1, 34, 11, 16, 17, 3, 8, 9, 18, 21, 19, 4, 25, 5, 24, 30, 6, 22},
    {S(5, 13), S(10, 15), S(17, 28), S(1, 33), S(14, 24), S(26, 21), S(8, 29), S(9, 35), S(16, 3), S(18, 12), S(31, 11), S(22, 34), S(4, 6), S(19, 32), S(30, 27), S(0, 20), S(7, 23), H(29, 59), N(31, 24), A(34, 28), H(18, 58), A(33, 9), A(25, 15), H(13, 33), H(24, 66), A(31, 16), H(22, 50), A(2, 49), A(23, 7), H(10, 59)}};
// 37 teams, FIDE return leg: chains of five, five and four clubs with days and numbers
const Instance kFoldingChains = {
    37, ReturnLeg::kFide,
    {20, 16, 7, 12, 19, 13, 23, 5, 1, 33, 2, 15, 9, 21, 29, 22, 11, 34, 3, 0, 36, 17, 24, 32, 10, 31, 35, 26, 27, 14, 28, 18, 30, 6, 4, 8, 25},
    {S(24, 8), S(8, 7), S(7, 13), S(13, 18), S(11, 9), S(9, 34), S(34, 30), S(30, 36), S(27, 1), S(1, 26), S(26, 25), S(3, 4), A(29, 46), A(5, 33), A(9, 5), A(22, 50), N(3, 5), A(6, 4), A(17, 12), H(28, 62), A(11, 40), A(34, 26), H(27, 44), H(33, 71), H(29, 47), H(7, 37), N(16, 33), A(27, 18), H(7, 37), A(14, 30)}};

// The slowest set the hunt ever found: 37 teams, both legs,
// ten groups of clubs sharing grounds (chains of up to five) and five teams
// with days of their own. Placing the first team drawn, a club of a pair,
// means proving most of its lower numbers impossible, and each proof is a
// packing of the groups round the cycle of partner numbers.
const Instance kSlowestFound = {
    37, ReturnLeg::kMirrored,
    {18, 14, 24, 28, 35, 12, 22, 31, 11, 29, 3, 15, 27, 17, 2, 6, 30, 19, 25, 5, 4, 36, 32, 26, 8, 10, 13, 23, 0, 34, 7, 33, 20, 21, 9, 1, 16},
    {S(21, 3), S(3, 27), S(16, 15), S(15, 34), S(34, 10), S(1, 31), S(31, 13), S(13, 20), S(20, 7), S(22, 2), S(28, 26), S(26, 17), S(17, 35), S(35, 0), S(24, 32), S(25, 36), S(36, 30), S(6, 14), S(19, 4), S(8, 9), H(10, 9), H(12, 28), A(18, 46), H(25, 56), A(24, 49), A(33, 37), H(23, 59), A(12, 53), H(29, 58), A(21, 18)}};

// 39 teams: 18 pairs of clubs and three fixed numbers that cut the cycle of
// partner numbers into runs of 1, 1 and 34 numbers, room for 17 pairs only.
// Refused; the conflict is all 21 constraints, each tried without.
Instance OddRunsOfThirtyNine() {
    Instance instance{39, ReturnLeg::kNone, sferandi::DrawOrder(39, 1), {}};
    for (std::int32_t pair = 0; pair < 18; ++pair) {
        instance.constraints.push_back(S(2 * pair, 2 * pair + 1));
    }
    // Numbers 20, 21 and 22 sit two apart on the cycle ...-39-20-1-21-2-22-3-...
    instance.constraints.push_back(N(36, 20));
    instance.constraints.push_back(N(37, 21));
    instance.constraints.push_back(N(38, 22));
    return instance;
}

// The closing note's league: 12 clubs, three shared grounds, two days away.
Instance TwelveClubs() {
    return {12, ReturnLeg::kMirrored, sferandi::DrawOrder(12, 20261215),
            {S(0, 1), S(2, 3), S(4, 5), A(6, 1), A(0, 5)}};
}

void Solve(benchmark::State& state, const Instance& instance, bool expectNumbering) {
    const NumberingProblem problem{instance.teams, instance.returnLeg, instance.drawOrder,
                                   instance.constraints};
    bool found = false;
    for (auto _ : state) {
        const auto outcome = sferandi::SolveNumbering(problem);
        found = outcome.numbering.has_value();
        benchmark::DoNotOptimize(outcome);
    }
    if (found != expectNumbering) {
        state.SkipWithError(expectNumbering ? "expected a numbering" : "expected a refusal");
    }
}

void BM_FoundHardest(benchmark::State& state) { Solve(state, kFoundHardest, true); }
void BM_ConflictOfNineteen(benchmark::State& state) { Solve(state, kConflictOfNineteen, false); }
void BM_FoldingChains(benchmark::State& state) { Solve(state, kFoldingChains, true); }
void BM_OddRunsOfThirtyNine(benchmark::State& state) {
    Solve(state, OddRunsOfThirtyNine(), false);
}
void BM_TwelveClubs(benchmark::State& state) { Solve(state, TwelveClubs(), true); }
void BM_SlowestFound(benchmark::State& state) { Solve(state, kSlowestFound, true); }

BENCHMARK(BM_FoundHardest)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConflictOfNineteen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FoldingChains)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OddRunsOfThirtyNine)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TwelveClubs)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SlowestFound)->Unit(benchmark::kMillisecond);

}  // namespace
