// The numbering the solver finds, checked on the calendar it produces:
// every constraint holds, the calendar is still valid by the test kit's
// rules and has the plain table's venue properties, the draw decides among
// the solutions (against brute force where that is affordable), and
// impossible sets are refused with a conflict from which no constraint can be
// dropped.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <numeric>
#include <optional>
#include <set>
#include <string>
#include <tuple>

#include "BergerDraw.h"
#include "ConstraintCheck.h"
#include "NumberingSolver.h"
#include "ValidCalendar.h"
#include "VenueTally.h"

namespace sferandi {
namespace {

// Short names keep the table's rows on one line each.
constexpr auto Shared = SharedGround;
constexpr auto Away = AwayOn;
constexpr auto Home = HomeOn;
constexpr auto Number = FixedNumber;

struct SolverCase {
    std::string name;
    std::int32_t teams;
    ReturnLeg returnLeg;
    std::optional<std::uint64_t> seed;
    std::vector<NumberingConstraint> constraints;
    // Empty: a numbering must be found. Otherwise the conflict named.
    std::vector<std::size_t> conflict;
    // Found only on the table read backwards.
    bool reversed = false;
};

NumberingProblem ProblemOf(const SolverCase& c) {
    NumberingProblem problem{c.teams, c.returnLeg, {}, c.constraints};
    if (c.seed) {
        problem.drawOrder = DrawOrder(c.teams, *c.seed);
    }
    return problem;
}

std::vector<std::int32_t> DrawOrderOf(const NumberingProblem& problem) {
    if (!problem.drawOrder.empty()) {
        return problem.drawOrder;
    }
    std::vector<std::int32_t> order(static_cast<std::size_t>(problem.teamCount));
    std::iota(order.begin(), order.end(), 0);
    return order;
}

// The numbers of the teams read in draw order: the lower, the more the
// draw prefers the numbering.
std::vector<std::int32_t> DrawKey(const NumberingProblem& problem,
                                  const BergerNumbering& numbering) {
    std::vector<std::int32_t> numberOf(numbering.teamOfNumber.size());
    for (std::size_t k = 0; k < numbering.teamOfNumber.size(); ++k) {
        numberOf[static_cast<std::size_t>(numbering.teamOfNumber[k])] =
            static_cast<std::int32_t>(k + 1);
    }
    std::vector<std::int32_t> key;
    for (const std::int32_t team : DrawOrderOf(problem)) {
        key.push_back(numberOf[static_cast<std::size_t>(team)]);
    }
    return key;
}

// Every numbering and reading tried: the draw's favourite that meets every
// constraint on the published table, plain or swapped, the plain one first
// on a tie; only when there is none, the same on the table read backwards.
std::optional<BergerNumbering> BruteForce(const NumberingProblem& problem) {
    for (const bool reversed : {false, true}) {
        std::optional<BergerNumbering> best;
        for (const bool swapped : {false, true}) {
            BergerNumbering numbering{std::vector<std::int32_t>(
                                          static_cast<std::size_t>(problem.teamCount)),
                                      swapped, reversed};
            std::iota(numbering.teamOfNumber.begin(), numbering.teamOfNumber.end(), 0);
            do {
                if (BrokenConstraints(problem, numbering).empty() &&
                    (!best || DrawKey(problem, numbering) < DrawKey(problem, *best))) {
                    best = numbering;
                }
            } while (std::next_permutation(numbering.teamOfNumber.begin(),
                                           numbering.teamOfNumber.end()));
        }
        if (best) {
            return best;
        }
    }
    return std::nullopt;
}

// Per team: matches, rests, breaks, longest run, and the home count (as
// the fewer of home and away, which a swap of every venue keeps).
using VenueProfile = std::multiset<std::tuple<std::int32_t, std::int32_t, std::int32_t,
                                              std::int32_t, std::int32_t>>;

VenueProfile ProfileOf(const testing::RecordedCalendar& calendar) {
    const VenueTally tally = testing::VenueTallyOf(calendar);
    VenueProfile profile;
    for (const TeamVenues& team : tally.Teams()) {
        profile.insert({team.home + team.away, team.rests, team.breaks, team.longestRun,
                        std::min(team.home, team.away)});
    }
    return profile;
}

class NumberingSolver : public ::testing::TestWithParam<SolverCase> {};

TEST_P(NumberingSolver, MeetsEveryConstraintOrNamesAMinimalConflict) {
    const SolverCase& c = GetParam();
    const NumberingProblem problem = ProblemOf(c);
    const NumberingOutcome outcome = SolveNumbering(problem);
    const bool affordable = c.teams <= 7;

    if (!c.conflict.empty()) {
        ASSERT_FALSE(outcome.numbering);
        EXPECT_EQ(outcome.conflict, c.conflict);
        if (affordable) {
            EXPECT_FALSE(BruteForce(problem));
        }
        // Minimal: leave any one out and the rest can be met.
        for (std::size_t dropped = 0; dropped < c.conflict.size(); ++dropped) {
            NumberingProblem fewer = problem;
            fewer.constraints.clear();
            for (std::size_t i = 0; i < c.conflict.size(); ++i) {
                if (i != dropped) {
                    fewer.constraints.push_back(problem.constraints[c.conflict[i]]);
                }
            }
            EXPECT_TRUE(SolveNumbering(fewer).numbering) << "without " << c.conflict[dropped];
        }
        return;
    }

    ASSERT_TRUE(outcome.numbering) << "no numbering found";
    const BergerNumbering& numbering = *outcome.numbering;
    std::vector<std::int32_t> teamsSorted = numbering.teamOfNumber;
    std::ranges::sort(teamsSorted);
    std::vector<std::int32_t> identity(static_cast<std::size_t>(c.teams));
    std::iota(identity.begin(), identity.end(), 0);
    ASSERT_EQ(teamsSorted, identity) << "not a permutation";

    EXPECT_EQ(BrokenConstraints(problem, numbering), std::vector<std::size_t>{});
    EXPECT_EQ(numbering.roundsReversed, c.reversed) << "the table read backwards";
    // A valid calendar, by the test kit's rules, with the plain table's venues.
    const auto calendar = testing::ValidCalendar(c.teams, {Method::kBerger, c.returnLeg, numbering});
    EXPECT_EQ(ProfileOf(calendar),
              ProfileOf(testing::ValidCalendar(c.teams, {Method::kBerger, c.returnLeg, {}})))
        << "the venue properties of the plain table";

    const NumberingOutcome again = SolveNumbering(problem);
    ASSERT_TRUE(again.numbering);
    EXPECT_EQ(again.numbering->teamOfNumber, numbering.teamOfNumber);
    EXPECT_EQ(again.numbering->venuesSwapped, numbering.venuesSwapped);
    EXPECT_EQ(again.numbering->roundsReversed, numbering.roundsReversed);

    if (affordable) {
        const auto best = BruteForce(problem);
        ASSERT_TRUE(best);
        EXPECT_EQ(numbering.teamOfNumber, best->teamOfNumber) << "not the draw's choice";
        EXPECT_EQ(numbering.venuesSwapped, best->venuesSwapped);
        EXPECT_EQ(numbering.roundsReversed, best->roundsReversed);
    }
}

std::vector<NumberingConstraint> ForEachPair(std::int32_t pairs) {
    std::vector<NumberingConstraint> all;
    for (std::int32_t i = 0; i < pairs; ++i) {
        all.push_back(Shared(2 * i, 2 * i + 1));
    }
    return all;
}

std::vector<NumberingConstraint> With(std::vector<NumberingConstraint> all,
                                      std::initializer_list<NumberingConstraint> more) {
    all.insert(all.end(), more);
    return all;
}

const std::vector<NumberingConstraint> kTwelveClubs = {
    Shared(0, 1), Shared(2, 3), Shared(4, 5), Away(6, 1), Away(0, 5)};

INSTANTIATE_TEST_SUITE_P(
    Sets, NumberingSolver,
    ::testing::Values(
        SolverCase{"TwoTeamsShareAGround", 2, ReturnLeg::kMirrored, {}, {Shared(0, 1)}, {}},
        SolverCase{"ThreeTeamsAllShareOneGround", 3, ReturnLeg::kNone, 5,
                   {Shared(0, 1), Shared(1, 2), Shared(0, 2)}, {}},
        SolverCase{"OnlyTheSwappedTableLetsNumberOneStartAway", 4, ReturnLeg::kNone, {},
                   {Number(0, 1), Away(0, 1)}, {}},
        SolverCase{"SixTeamsPathOfThreeAndADayAtHome", 6, ReturnLeg::kNone, 99,
                   {Shared(3, 1), Shared(1, 5), Home(0, 2)}, {}},
        SolverCase{"SevenTeamsChainOfFourAroundTheOddCycle", 7, ReturnLeg::kFide, 3,
                   {Shared(0, 1), Shared(1, 2), Shared(2, 3), Away(4, 2), Home(6, 9)}, {}},
        SolverCase{"SixTeamsTwoFreePairsAndTwoTeamsSharingTheLastGround", 6,
                   ReturnLeg::kMirrored, 12, {Shared(0, 1), Shared(2, 3), Away(4, 1), Home(5, 1)},
                   {}},
        SolverCase{"SevenTeamsChainOfFiveWithDays", 7, ReturnLeg::kNone, 21,
                   {Shared(0, 1), Shared(1, 2), Shared(2, 3), Shared(3, 4), Away(0, 1),
                    Home(4, 2), Away(6, 3)},
                   {}},
        SolverCase{"TenTeamsFixedNumbersAndDays", 10, ReturnLeg::kNone, {},
                   {Number(3, 1), Number(0, 10), Home(5, 3), Away(5, 4), Shared(5, 6)}, {}},
        SolverCase{"TwelveClubsFirstLeg", 12, ReturnLeg::kNone, 20261215, kTwelveClubs, {}},
        SolverCase{"TwelveClubsMirrored", 12, ReturnLeg::kMirrored, 20261215, kTwelveClubs, {}},
        SolverCase{"TwelveClubsFide", 12, ReturnLeg::kFide, 7, kTwelveClubs, {}},
        SolverCase{"TwelveClubsInInputOrder", 12, ReturnLeg::kMirrored, {},
                   With(kTwelveClubs, {Away(6, 13), Home(7, 20)}), {}},
        SolverCase{"FortyTeamsEveryGroundShared", 40, ReturnLeg::kMirrored, 1, ForEachPair(20),
                   {}},
        SolverCase{"ThirtyNineTeamsPairsTileTheCycle", 39, ReturnLeg::kNone, 11,
                   With(ForEachPair(19), {Number(38, 20), Away(0, 3), Home(1, 30)}), {}},
        // The published table has its breaks between matchdays d and d + 1
        // with d odd only; read backwards, with d even.
        SolverCase{"EightTeamsAwayOnTheSixthAndSeventhDays", 8, ReturnLeg::kNone, {},
                   {Away(0, 6), Away(0, 7)}, {}, true},
        SolverCase{"SixTeamsAwayOnTheSecondAndThirdDaysWithADraw", 6, ReturnLeg::kNone, 5,
                   {Away(2, 2), Away(2, 3), Shared(0, 1)}, {}, true},
        SolverCase{"SixTeamsHomeOnTheSecondAndThirdDaysWithANumber", 6, ReturnLeg::kNone, {},
                   {Home(4, 2), Home(4, 3), Number(1, 1)}, {}, true},
        SolverCase{"SixTeamsFideAwayInBothLegsBesideASharedGround", 6, ReturnLeg::kFide, 2,
                   {Home(0, 2), Away(0, 8), Shared(1, 2), Away(1, 2)}, {}, true},
        SolverCase{"SixTeamsMirroredAwayOnTheSecondAndThirdDays", 6, ReturnLeg::kMirrored, {},
                   {Away(0, 2), Away(0, 3), Shared(1, 2), Away(1, 2)}, {}, true},
        // Refused.
        SolverCase{"FourTeamsThreePairsShareOneGround", 4, ReturnLeg::kNone, {},
                   {Shared(0, 1), Shared(1, 2), Shared(0, 2)}, {0, 1, 2}},
        SolverCase{"ReturnLegAllowsOnePartnerEach", 12, ReturnLeg::kMirrored, 4,
                   {Away(5, 3), Shared(0, 1), Number(7, 2), Shared(2, 0)}, {1, 3}},
        SolverCase{"TwoTeamsOneNumber", 8, ReturnLeg::kNone, {},
                   {Number(0, 1), Shared(2, 3), Number(1, 1)}, {0, 2}},
        SolverCase{"HomeAndAwayOnTheSameDay", 6, ReturnLeg::kFide, {},
                   {Home(0, 2), Number(1, 2), Away(0, 2)}, {0, 2}},
        SolverCase{"SharedGroundBothWantedAtHome", 10, ReturnLeg::kNone, 8,
                   {Shared(0, 1), Home(0, 3), Home(1, 3)}, {0, 1, 2}},
        SolverCase{"SixTeamsTwoFreePairsLeaveNoGroundForTwoTeamsAway", 6, ReturnLeg::kMirrored,
                   {}, {Shared(0, 1), Shared(2, 3), Away(4, 1), Away(5, 1)}, {0, 1, 2, 3}},
        SolverCase{"FixedNumbersCutTheOddCycleIntoOddRuns", 9, ReturnLeg::kNone, {},
                   With(ForEachPair(3), {Number(6, 5), Number(7, 6), Number(8, 7)}),
                   {0, 1, 2, 3, 4, 5}},
        SolverCase{"SevenTeamsATriangleOfGrounds", 7, ReturnLeg::kNone, {},
                   {Away(3, 1), Shared(0, 1), Shared(1, 2), Shared(2, 0)}, {1, 2, 3}},
        SolverCase{"EvenTeamsWithoutRestsCannotBeAwayInBothLegsOfARound", 12,
                   ReturnLeg::kMirrored, {}, {Away(6, 1), Shared(0, 1), Away(6, 12)}, {0, 2}}),
    [](const ::testing::TestParamInfo<SolverCase>& row) { return row.param.name; });

// Beyond brute force: each team, in draw order, has the lowest number it
// can have once the teams before it hold theirs. Fixing the earlier teams'
// numbers and a lower one for it must leave no numbering on the same pair
// of readings; any numbering the solver then offers is checked on its own
// calendar.
class FirstInDrawOrder : public ::testing::TestWithParam<SolverCase> {};

TEST_P(FirstInDrawOrder, NoTeamCouldHaveALowerNumber) {
    const NumberingProblem problem = ProblemOf(GetParam());
    const NumberingOutcome outcome = SolveNumbering(problem);
    ASSERT_TRUE(outcome.numbering);
    EXPECT_EQ(outcome.numbering->roundsReversed, GetParam().reversed);
    const std::vector<std::int32_t> key = DrawKey(problem, *outcome.numbering);
    const std::vector<std::int32_t> order = DrawOrderOf(problem);
    NumberingProblem narrowed = problem;
    for (std::size_t i = 0; i < order.size(); ++i) {
        for (std::int32_t lower = 1; lower < key[i]; ++lower) {
            if (std::find(key.begin(), key.begin() + static_cast<std::ptrdiff_t>(i), lower) !=
                key.begin() + static_cast<std::ptrdiff_t>(i)) {
                continue;  // an earlier team's
            }
            NumberingProblem trial = narrowed;
            trial.constraints.push_back(Number(order[i], lower));
            const NumberingOutcome lowered = SolveNumbering(trial);
            if (lowered.numbering) {
                EXPECT_EQ(BrokenConstraints(trial, *lowered.numbering), std::vector<std::size_t>{});
                EXPECT_TRUE(lowered.numbering->roundsReversed && !outcome.numbering->roundsReversed)
                    << "team " << order[i] << " could have number " << lower;
            }
        }
        narrowed.constraints.push_back(Number(order[i], key[i]));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sets, FirstInDrawOrder,
    ::testing::Values(
        SolverCase{"TwelveClubsDrawn", 12, ReturnLeg::kMirrored, 20261215, kTwelveClubs, {}},
        SolverCase{"FifteenTeamsChainsNumbersAndDays", 15, ReturnLeg::kNone, 8,
                   {Shared(0, 1), Shared(1, 2), Shared(3, 4), Number(5, 7), Away(6, 2),
                    Home(7, 2), Home(8, 2), Away(2, 9)},
                   {}},
        SolverCase{"SixteenTeamsFidePairsAndDays", 16, ReturnLeg::kFide, 3,
                   With(ForEachPair(5), {Away(10, 1), Away(11, 1), Home(12, 20), Number(13, 16)}),
                   {}},
        SolverCase{"EighteenTeamsOnlyTheTableReadBackwards", 18, ReturnLeg::kNone, 41,
                   {Away(0, 4), Away(0, 5), Shared(1, 2), Home(3, 6), Home(3, 7)}, {}, true}),
    [](const ::testing::TestParamInfo<SolverCase>& row) { return row.param.name; });

// With no time left or no search left, or stopped, the solver gives up,
// whatever the set: neither a numbering nor a conflict, only the outcome
// that says why.
TEST(NumberingLimits, NoTimeOrSearchLeftAnswersNeitherWay) {
    const NumberingProblem solvable{12, ReturnLeg::kMirrored, DrawOrder(12, 1), kTwelveClubs};
    const NumberingProblem refused{
        4, ReturnLeg::kNone, {}, {Shared(0, 1), Shared(1, 2), Shared(0, 2)}};
    const std::atomic<bool> stopped = true;
    for (const NumberingProblem& problem : {solvable, refused}) {
        for (const NumberingLimits& limits :
             {NumberingLimits{.guard = std::chrono::milliseconds{0}},
              NumberingLimits{.stop = &stopped}}) {
            const NumberingOutcome noTime = SolveNumbering(problem, limits);
            EXPECT_EQ(noTime.undecided, Undecided::kGuardFired);
            EXPECT_FALSE(noTime.numbering);
            EXPECT_EQ(noTime.conflict, std::vector<std::size_t>{});
            EXPECT_EQ(noTime.conflictsSpent, 0);
        }

        const NumberingOutcome noSearch = SolveNumbering(problem, {.conflicts = 0});
        EXPECT_EQ(noSearch.undecided, Undecided::kSearchSpent);
        EXPECT_FALSE(noSearch.numbering);
        EXPECT_EQ(noSearch.conflict, std::vector<std::size_t>{});

        const NumberingOutcome inTime = SolveNumbering(problem);
        EXPECT_EQ(inTime.undecided, Undecided::kNo);
        EXPECT_NE(inTime.numbering.has_value(), !inTime.conflict.empty());
    }
}

}  // namespace
}  // namespace sferandi
