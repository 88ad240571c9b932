// The numbering solver on the hardest constraint sets known. Each run is
// one whole answer: the numbering first in draw order, or the refusal with
// its minimal conflict. (The hand-written search the SAT model replaced was
// timed beside it on these sets until it was removed; the commit that
// removed it gives the figures.)
//
// The sets: clubs sharing grounds round a ring with days at home, as a
// hostile user would try them; the slowest sets of the previous search's
// own hunt; sets of the shapes the previous search was reported slow on,
// drawn from the hunt's families (bench/NumberingInstances.h); the slowest
// sets the hunt for the SAT model's worst case found, before and after the
// stable search and the shared-ground clauses; and the smallest set only
// the table read backwards meets.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "BergerDraw.h"
#include "NumberingInstances.h"
#include "NumberingSolver.h"

namespace {

using sferandi::NumberingConstraint;
using sferandi::NumberingProblem;
using sferandi::ReturnLeg;
using sferandi::bench::DrawInstance;
using sferandi::bench::Family;

// One letter each: the hunt's sets are long.
constexpr auto S = sferandi::SharedGround;
constexpr auto A = sferandi::AwayOn;
constexpr auto H = sferandi::HomeOn;
constexpr auto N = sferandi::FixedNumber;

// Five clubs sharing grounds round a ring, which no Berger numbering
// allows, and `days` other teams each at home on one matchday: refused.
NumberingProblem RingWithDaysAtHome(std::int32_t teams, std::int32_t days) {
    NumberingProblem problem{teams, ReturnLeg::kNone, {}, {}};
    for (std::int32_t club = 0; club < 5; ++club) {
        problem.constraints.push_back(S(club, (club + 1) % 5));
    }
    for (std::int32_t day = 1; day <= days; ++day) {
        problem.constraints.push_back(H(4 + day, day));
    }
    return problem;
}

// 39 teams, both legs: sixteen shared grounds in chains of up to five clubs and fourteen days
const NumberingProblem kFoundHardest = {
    39, ReturnLeg::kMirrored,
    {14, 4, 13, 32, 18, 16, 29, 6, 2, 10, 26, 30, 17, 27, 23, 15, 25, 34, 37, 7, 8, 20, 36, 12, 21, 19, 33, 3, 31, 28, 5, 22, 11, 35, 1, 24, 38, 0, 9},
    {S(38, 28), S(26, 27), S(27, 37), S(9, 5), S(25, 12), S(12, 1), S(19, 7), S(7, 4), S(18, 23), S(11, 6), S(6, 22), S(22, 36), S(36, 13), S(20, 24), S(24, 10), S(10, 30), A(1, 47), H(5, 14), A(17, 19), A(3, 27), H(36, 54), H(25, 68), A(12, 48), H(11, 49), A(8, 32), A(15, 77), H(21, 53), A(13, 46), A(15, 13), H(4, 8)}};
// 36 teams, both legs: seventeen pairs of clubs and thirteen days that cannot all hold; the conflict named has nineteen
const NumberingProblem kConflictOfNineteen = {
    36, ReturnLeg::kMirrored,
    {28, 20, 0, 14, 7, 33, 27, 32, 29, 10, 2, 15, 35, 26, 31, 13, 12, 23, 1, 34, 11, 16, 17, 3, 8, 9, 18, 21, 19, 4, 25, 5, 24, 30, 6, 22},
    {S(5, 13), S(10, 15), S(17, 28), S(1, 33), S(14, 24), S(26, 21), S(8, 29), S(9, 35), S(16, 3), S(18, 12), S(31, 11), S(22, 34), S(4, 6), S(19, 32), S(30, 27), S(0, 20), S(7, 23), H(29, 59), N(31, 24), A(34, 28), H(18, 58), A(33, 9), A(25, 15), H(13, 33), H(24, 66), A(31, 16), H(22, 50), A(2, 49), A(23, 7), H(10, 59)}};
// 37 teams, FIDE return leg: chains of five, five and four clubs with days and numbers
const NumberingProblem kFoldingChains = {
    37, ReturnLeg::kFide,
    {20, 16, 7, 12, 19, 13, 23, 5, 1, 33, 2, 15, 9, 21, 29, 22, 11, 34, 3, 0, 36, 17, 24, 32, 10, 31, 35, 26, 27, 14, 28, 18, 30, 6, 4, 8, 25},
    {S(24, 8), S(8, 7), S(7, 13), S(13, 18), S(11, 9), S(9, 34), S(34, 30), S(30, 36), S(27, 1), S(1, 26), S(26, 25), S(3, 4), A(29, 46), A(5, 33), A(9, 5), A(22, 50), N(3, 5), A(6, 4), A(17, 12), H(28, 62), A(11, 40), A(34, 26), H(27, 44), H(33, 71), H(29, 47), H(7, 37), N(16, 33), A(27, 18), H(7, 37), A(14, 30)}};
// 37 teams, both legs: ten groups of clubs sharing grounds (chains of up
// to five) and five teams with days of their own.
const NumberingProblem kSlowestFound = {
    37, ReturnLeg::kMirrored,
    {18, 14, 24, 28, 35, 12, 22, 31, 11, 29, 3, 15, 27, 17, 2, 6, 30, 19, 25, 5, 4, 36, 32, 26, 8, 10, 13, 23, 0, 34, 7, 33, 20, 21, 9, 1, 16},
    {S(21, 3), S(3, 27), S(16, 15), S(15, 34), S(34, 10), S(1, 31), S(31, 13), S(13, 20), S(20, 7), S(22, 2), S(28, 26), S(26, 17), S(17, 35), S(35, 0), S(24, 32), S(25, 36), S(36, 30), S(6, 14), S(19, 4), S(8, 9), H(10, 9), H(12, 28), A(18, 46), H(25, 56), A(24, 49), A(33, 37), H(23, 59), A(12, 53), H(29, 58), A(21, 18)}};

// 39 teams, both legs: thirty clubs in chains of two to five (22 links)
// and 26 days, refused; the slowest set of the shape reported slow, found
// by the hunt before the conflict's shrinking kept its models (1.8 s).
const NumberingProblem kThirtyClubsInChains = {
    39, ReturnLeg::kMirrored,
    {38, 13, 22, 27, 30, 36, 34, 8, 37, 5, 14, 10, 11, 31, 15, 28, 29, 32, 25, 16, 7, 24, 6, 26, 23, 35, 20, 12, 2, 4, 1, 3, 0, 19, 17, 18, 9, 21, 33},
    {S(20, 26), S(26, 24), S(24, 18), S(18, 15), S(19, 3), S(3, 17), S(28, 1), S(1, 0), S(0, 36), S(36, 7), S(23, 10), S(11, 34), S(34, 4), S(4, 8), S(8, 29), S(35, 33), S(33, 31), S(31, 14), S(14, 37), S(30, 13), S(32, 21), S(21, 25), H(27, 34), H(31, 72), H(20, 29), A(36, 38), A(5, 14), A(8, 72), H(2, 7), H(29, 8), A(17, 31), H(31, 65), H(29, 1), A(28, 1), H(2, 27), H(6, 72), A(5, 29), A(3, 12), A(12, 27), A(16, 1), H(30, 20), A(29, 31), H(22, 45), H(19, 7), A(12, 10), H(21, 46), H(18, 26), A(26, 63)}};

// 39 teams: 18 pairs of clubs and three fixed numbers that cut the cycle of
// partner numbers into runs of 1, 1 and 34 numbers, room for 17 pairs only.
NumberingProblem OddRunsOfThirtyNine() {
    NumberingProblem problem{39, ReturnLeg::kNone, sferandi::DrawOrder(39, 1), {}};
    for (std::int32_t pair = 0; pair < 18; ++pair) {
        problem.constraints.push_back(S(2 * pair, 2 * pair + 1));
    }
    problem.constraints.push_back(N(36, 20));
    problem.constraints.push_back(N(37, 21));
    problem.constraints.push_back(N(38, 22));
    return problem;
}

// 12 clubs, three shared grounds, two days away.
NumberingProblem TwelveClubs() {
    return {12, ReturnLeg::kMirrored, sferandi::DrawOrder(12, 20261215),
            {S(0, 1), S(2, 3), S(4, 5), A(6, 1), A(0, 5)}};
}

struct BenchCase {
    std::string name;
    std::function<NumberingProblem()> problem;
    bool expectNumbering;  // from the SAT model
};

std::vector<BenchCase> Cases() {
    const auto fixed = [](const NumberingProblem& problem) {
        return [problem] { return problem; };
    };
    const auto drawn = [](Family family, std::uint64_t seed) {
        return [family, seed] { return DrawInstance(family, seed); };
    };
    return {
        {"RingFiveDaysAtHome21", [] { return RingWithDaysAtHome(21, 5); }, false},
        {"RingFiveDaysAtHome31", [] { return RingWithDaysAtHome(31, 5); }, false},
        {"RingFiveDaysAtHome39", [] { return RingWithDaysAtHome(39, 5); }, false},
        {"RingSixDaysAtHome37", [] { return RingWithDaysAtHome(37, 6); }, false},
        {"RingSevenDaysAtHome37", [] { return RingWithDaysAtHome(37, 7); }, false},
        {"FoundHardest", fixed(kFoundHardest), true},
        // Refused by the published table, met by the table read backwards.
        {"ConflictOfNineteen", fixed(kConflictOfNineteen), true},
        {"FoldingChains", fixed(kFoldingChains), true},
        {"SlowestFound", fixed(kSlowestFound), true},
        {"OddRunsOfThirtyNine", OddRunsOfThirtyNine, false},
        {"TwelveClubs", TwelveClubs, true},
        // 39 teams, both legs, 43 random constraints.
        {"Random39ReturnLeg", drawn(Family::kRandom, 11073), false},
        // 39 teams with a draw: 30 shared grounds in chains.
        {"Chains30WithSeed", drawn(Family::kChains, 167), true},
        // 33 teams, first leg: pairs, groups of three and four, numbers, days.
        {"DenseGroups33", drawn(Family::kDenseGroups, 36233), false},
        // 33 clubs in chains of two to five tiling the whole cycle.
        {"ChainsTileTheCycle", drawn(Family::kChains, 3), true},
        // 27 teams: eleven at home on one matchday, ten away on another.
        {"CrowdedDays27", drawn(Family::kCrowdedDays, 159), false},
        // 37 teams: pairs and fixed numbers that cut the cycle into odd runs.
        {"PackedPairs37", drawn(Family::kPackedPairs, 6233), false},
        // The slowest sets of a four-minute hunt on four cores before the
        // stable search and the shared-ground clauses, and sets that search
        // alone made slow.
        // 37 teams, both legs: seventeen at home on matchday 34, eighteen
        // away on 40 and eighteen on 57, three pairs.
        {"CrowdedDaysAndAPair", drawn(Family::kCrowdedDays, 100603), false},
        // 32 teams, both legs: fifteen shared grounds in pairs and chains, days.
        {"DenseGroupsOfTheHunt", drawn(Family::kDenseGroups, 390), false},
        // 39 teams: eighteen pairs between four fixed numbers and three days.
        {"PackedPairsRefused", drawn(Family::kPackedPairs, 202136), false},
        // 39 teams, FIDE return leg: pairs and two chains of three between
        // two fixed numbers.
        {"PackedPairsAndChainsMet", drawn(Family::kPackedPairs, 2628), true},
        // 31 teams: four clubs round a ring, which no odd cycle of partners holds.
        {"RingOfFourOnThirtyOne", drawn(Family::kDenseGroups, 301075), false},
        // 39 teams: one club sharing grounds with three others.
        {"ClubWithThreeNeighbours", drawn(Family::kRandom, 301428), false},
        // The slowest set of the hunt since: 39 teams, both legs, eighteen
        // pairs, five fixed numbers and three days.
        {"PackedPairsBothLegs", drawn(Family::kPackedPairs, 204363), false},
        {"ThirtyClubsInChains", fixed(kThirtyClubsInChains), false},
        // The slowest sets of the hunt with the long-chains family, before
        // and after the chain placements and the conflict's kept models.
        // 39 teams, both legs: twenty shared grounds in chains and 28 days.
        {"LongChainsRefused", drawn(Family::kLongChains, 301831), false},
        // 39 teams: twenty at home on matchday 34, 21 at home on 23 and 21
        // away on 18.
        {"CrowdedDaysOfTheLastHunt", drawn(Family::kCrowdedDays, 402265), false},
        // 39 teams: pairs between six fixed numbers, 7 s while the conflict's
        // kept models answered every try.
        {"PackedPairsBetweenSixNumbers", drawn(Family::kPackedPairs, 403333), false},
        // 8 teams, one away on matchdays 6 and 7: only the table read backwards.
        {"ReversedTableEightTeams", fixed({8, ReturnLeg::kNone, {}, {A(0, 6), A(0, 7)}}), true},
    };
}

void SolveWithSat(benchmark::State& state, const NumberingProblem& problem, bool expectNumbering) {
    sferandi::NumberingOutcome outcome;
    for (auto _ : state) {
        outcome = sferandi::SolveNumbering(problem);
        benchmark::DoNotOptimize(outcome);
    }
    state.counters["conflicts"] = static_cast<double>(outcome.conflictsSpent);
    if (outcome.undecided != sferandi::Undecided::kNo) {
        state.SkipWithError("undecided");
    } else if (outcome.numbering.has_value() != expectNumbering) {
        state.SkipWithError(expectNumbering ? "expected a numbering" : "expected a refusal");
    }
}

const bool kRegistered = [] {
    for (const BenchCase& c : Cases()) {
        const NumberingProblem problem = c.problem();
        benchmark::RegisterBenchmark(("BM_Numbering/" + c.name).c_str(),
                                     [problem, expect = c.expectNumbering](benchmark::State& state) {
                                         SolveWithSat(state, problem, expect);
                                     })
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace
