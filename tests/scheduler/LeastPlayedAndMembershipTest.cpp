// The four small tests the matchday builder bases its choices on.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FixtureTable.h"

namespace sferandi {
namespace {

// Played counters as stored (entries past `teams` are leftovers that must
// not count), with the expected answer of both least-played tests.
struct LeastPlayedCase {
    const char* name;
    std::vector<std::int32_t> counters;
    std::int32_t teams;
    std::vector<bool> leastPlayed;  // per team below `teams`
    std::int32_t sole;
};

const LeastPlayedCase kLeastPlayedCases[] = {
    {"AllZero", {0, 0, 0}, 3, {true, true, true}, kNoTeam},
    // The minimum is held by the last team alone: the value that the first
    // two shared before it still counts as least played.
    {"OneOneZero", {1, 1, 0}, 3, {true, true, true}, 2},
    {"FourOnesThenZero", {1, 1, 1, 1, 0}, 5, {true, true, true, true, true}, 4},
    // The same minimum first: nobody shared a running minimum before it.
    {"ZeroOneOne", {0, 1, 1}, 3, {true, false, false}, 0},
    {"OneZeroZero", {1, 0, 0}, 3, {false, true, true}, kNoTeam},
    {"TwoTwoOneThreeOne", {2, 2, 1, 3, 1}, 5, {false, false, true, false, true}, kNoTeam},
    {"TwoOneTwoOneThree", {2, 1, 2, 1, 3}, 5, {false, true, false, true, false}, kNoTeam},
    {"CountersPastTeamCountIgnored", {2, 1, 2, 0, 0}, 3, {false, true, false}, 1},
};

class LeastPlayedTest : public ::testing::TestWithParam<LeastPlayedCase> {};

TEST_P(LeastPlayedTest, IsLeastPlayedPerTeam) {
    const LeastPlayedCase& c = GetParam();
    for (std::int32_t team = 0; team < c.teams; ++team) {
        EXPECT_EQ(IsLeastPlayed(team, c.counters, c.teams),
                  c.leastPlayed[static_cast<std::size_t>(team)])
            << "team " << team;
    }
}

TEST_P(LeastPlayedTest, SoleLeastPlayed) {
    const LeastPlayedCase& c = GetParam();
    EXPECT_EQ(SoleLeastPlayed(c.counters, c.teams), c.sole);
}

INSTANTIATE_TEST_SUITE_P(Counters, LeastPlayedTest, ::testing::ValuesIn(kLeastPlayedCases),
                         [](const auto& row) { return std::string(row.param.name); });

// IsMatchPlaced and IsTeamPlaying are the same search over the first `count`
// entries of a list; whatever the storage holds beyond the count is garbage.
struct MembershipCase {
    const char* name;
    std::int32_t value;
    std::int32_t count;
    bool found;
};

constexpr std::int32_t kStorage[] = {5, 7, 9, 11};

constexpr MembershipCase kMembershipCases[] = {
    {"CountZeroIgnoresStorage", 5, 0, false},
    {"FirstEntry", 5, 2, true},
    {"LastCountedEntry", 7, 2, true},
    {"EntryPastCountIgnored", 9, 2, false},
    {"Absent", 6, 4, false},
    {"WholeStorage", 11, 4, true},
};

class MembershipTest : public ::testing::TestWithParam<MembershipCase> {};

TEST_P(MembershipTest, IsMatchPlaced) {
    const MembershipCase& c = GetParam();
    EXPECT_EQ(IsMatchPlaced(c.value, kStorage, c.count), c.found);
}

TEST_P(MembershipTest, IsTeamPlaying) {
    const MembershipCase& c = GetParam();
    EXPECT_EQ(IsTeamPlaying(c.value, kStorage, c.count), c.found);
}

INSTANTIATE_TEST_SUITE_P(Lists, MembershipTest, ::testing::ValuesIn(kMembershipCases),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace sferandi
