// BuildChampionship runs for 2 to 40 names and refuses any other count before
// touching the sink.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CalendarReport.h"
#include "RecordingSink.h"
#include "TeamNames.h"

namespace sferandi {
namespace {

using ::testing::HasSubstr;

struct TeamCountCase {
    std::int32_t teams;
    bool refused;
};

// Both edges of the range with the values just outside them, plus zero.
constexpr TeamCountCase kTeamCountCases[] = {
    {0, true}, {1, true}, {2, false}, {40, false}, {41, true},
};

class TeamCountTest : public ::testing::TestWithParam<TeamCountCase> {};

TEST_P(TeamCountTest, RefusesOutsideTwoToForty) {
    const TeamCountCase& c = GetParam();
    testing::RecordingSink sink;
    // Assigned directly, so clears and appends stay 0 and the old line can prove an untouched
    // sink.
    sink.lines = {"calendario precedente"};

    try {
        BuildChampionship(testing::NumberedNames(c.teams), sink, "stamp");
        // Reached only when nothing was thrown, so a missed refusal fails here. A TeamCountError
        // for an accepted count fails in the handler instead, and an exception of another type
        // leaves the body and fails the test.
        EXPECT_FALSE(c.refused) << "no TeamCountError";
        EXPECT_EQ(sink.clears, 1);
    } catch (const TeamCountError& error) {
        EXPECT_TRUE(c.refused) << error.what();
        EXPECT_EQ(error.TeamCount(), static_cast<std::size_t>(c.teams));
        EXPECT_THAT(error.what(), HasSubstr("da 2 a 40"));
        EXPECT_EQ(sink.clears, 0);
        EXPECT_EQ(sink.appends, 0);
        EXPECT_EQ(sink.lines, std::vector<std::string>{"calendario precedente"});
    }
}

INSTANTIATE_TEST_SUITE_P(TeamCounts, TeamCountTest, ::testing::ValuesIn(kTeamCountCases),
                         [](const auto& row) {
                             // Gives names such as Refuses41 and Accepts2, which GoogleTest needs
                             // to be unique within the suite.
                             return (row.param.refused ? "Refuses" : "Accepts") +
                                    std::to_string(row.param.teams);
                         });

}  // namespace
}  // namespace sferandi
