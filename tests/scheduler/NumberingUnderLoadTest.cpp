// The numbering solver's answer depends on the set alone: the same hard
// set solved alone and by many threads at once, which crowd the machine's
// cores, gets the same numbering or the same conflict, and a search budget
// cut short stops at the same point, on every run.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "NumberingSolver.h"

namespace sferandi {
namespace {

constexpr auto S = SharedGround;
constexpr auto A = AwayOn;
constexpr auto H = HomeOn;

// What a run answered, the work it spent included.
struct Answer {
    std::optional<std::vector<std::int32_t>> teamOfNumber;
    bool venuesSwapped = false;
    bool roundsReversed = false;
    std::vector<std::size_t> conflict;
    Undecided undecided = Undecided::kNo;
    std::int64_t conflictsSpent = 0;
    friend bool operator==(const Answer&, const Answer&) = default;
};

Answer AnswerOf(const NumberingOutcome& outcome) {
    Answer answer{std::nullopt, false, false, outcome.conflict, outcome.undecided,
                  outcome.conflictsSpent};
    if (outcome.numbering) {
        answer.teamOfNumber = outcome.numbering->teamOfNumber;
        answer.venuesSwapped = outcome.numbering->venuesSwapped;
        answer.roundsReversed = outcome.numbering->roundsReversed;
    }
    return answer;
}

struct LoadCase {
    std::string name;
    NumberingProblem problem;
};

// Sets of the hunt's long-chains family that take the solver over a
// thousand conflicts: 38 teams with both legs, twelve pairs and 36 days,
// met; 37 teams, twenty shared grounds in three long chains and eighteen
// days, refused.
const LoadCase kCases[] = {
    {"PairsAndManyDaysMet",
     {38, ReturnLeg::kMirrored,
      {6, 30, 37, 19, 15, 22, 18, 27, 13, 10, 4, 11, 3, 23, 29, 14, 5, 0, 32,
       17, 8, 31, 16, 7, 36, 20, 1, 34, 33, 12, 21, 25, 24, 9, 2, 26, 35, 28},
      {S(15, 1),   S(16, 17),  S(36, 37),  S(23, 24),  S(18, 13),  S(32, 33),  S(26, 14),
       S(29, 34),  S(31, 35),  S(11, 3),   S(12, 21),  S(8, 4),    A(34, 53),  A(0, 3),
       H(25, 13),  A(27, 72),  H(25, 69),  H(37, 22),  A(26, 54),  A(6, 33),   A(37, 27),
       H(17, 12),  A(28, 46),  H(10, 60),  A(33, 53),  A(37, 65),  A(33, 9),   A(24, 52),
       H(13, 36),  H(3, 1),    A(1, 46),   A(26, 2),   H(15, 33),  H(30, 64),  A(10, 13),
       A(31, 69),  H(8, 30),   H(0, 16),   H(10, 50),  H(10, 36),  H(17, 30),  H(32, 21),
       H(14, 38),  H(7, 69),   A(6, 4),    A(10, 19),  A(18, 15),  A(12, 71)}}},
    {"LongChainsRefused",
     {37, ReturnLeg::kNone, {},
      {S(11, 12), S(12, 19), S(19, 15), S(15, 30), S(22, 7),  S(7, 8),   S(8, 14),
       S(14, 16), S(16, 3),  S(3, 6),   S(6, 17),  S(32, 5),  S(5, 1),   S(1, 21),
       S(21, 27), S(27, 13), S(13, 4),  S(4, 29),  S(29, 25), S(25, 31), H(25, 20),
       A(9, 12),  A(18, 13), H(31, 28), H(22, 20), H(28, 23), H(3, 27),  H(24, 32),
       H(21, 32), H(6, 7),   H(33, 24), A(9, 7),   H(29, 30), A(34, 5),  A(19, 1),
       A(34, 4),  A(6, 29),  A(33, 26)}}},
};

class NumberingUnderLoad : public testing::TestWithParam<LoadCase> {};

// Every thread's answer to the same question, asked all at once by more
// threads than the machine has cores.
std::vector<Answer> AnsweredTogether(const NumberingProblem& problem, NumberingLimits limits) {
    const unsigned threads = std::clamp(std::thread::hardware_concurrency() + 1, 4U, 16U);
    std::vector<Answer> answers(threads);
    {
        std::vector<std::jthread> running;
        for (Answer& answer : answers) {
            running.emplace_back(
                [&problem, limits, &answer] { answer = AnswerOf(SolveNumbering(problem, limits)); });
        }
    }
    return answers;
}

TEST_P(NumberingUnderLoad, AnswersAsWhenAlone) {
    const NumberingProblem& problem = GetParam().problem;
    const Answer alone = AnswerOf(SolveNumbering(problem));
    ASSERT_EQ(alone.undecided, Undecided::kNo);
    ASSERT_GT(alone.conflictsSpent, 1000) << "no longer a hard set";
    for (const Answer& together : AnsweredTogether(problem, {})) {
        EXPECT_EQ(together, alone);
    }
}

// Half the search the answer needs runs out at the same point each time.
TEST_P(NumberingUnderLoad, StopsShortAlikeUnderLoad) {
    const NumberingProblem& problem = GetParam().problem;
    const NumberingLimits half{.conflicts = SolveNumbering(problem).conflictsSpent / 2};
    const Answer alone = AnswerOf(SolveNumbering(problem, half));
    ASSERT_EQ(alone.undecided, Undecided::kSearchSpent);
    for (const Answer& together : AnsweredTogether(problem, half)) {
        EXPECT_EQ(together, alone);
    }
}

INSTANTIATE_TEST_SUITE_P(HardSets, NumberingUnderLoad, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<LoadCase>& row) { return row.param.name; });

}  // namespace
}  // namespace sferandi
