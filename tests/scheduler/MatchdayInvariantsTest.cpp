// What must hold after every completed matchday of the classic builder, for
// every team count the tables can hold, whether or not the calendar can be
// finished: the test kit's walk invariants and calendar rules, and the
// table's constant-time lookup answering as the linear search does.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "FixtureTable.h"
#include "WalkCheck.h"

namespace sferandi {
namespace {

// The kit's check, and after each matchday the lookup against the search.
class LookupCheck final : public ChampionshipEvents {
public:
    explicit LookupCheck(std::int32_t teams) : check(teams) {}

    void Begin(const FixtureTable& table, const CalendarPlan& plan) override {
        check.Begin(table, plan);
    }
    void MatchdayOpened(std::int32_t day, Leg leg) override { check.MatchdayOpened(day, leg); }
    void MatchdayCompleted(std::int32_t day, const Matchday& matchday,
                           const FixtureTable& table) override {
        check.MatchdayCompleted(day, matchday, table);
        for (std::int32_t m = 0; m < table.MatchCount(); ++m) {
            ASSERT_EQ(table.Placed(m), IsMatchPlaced(m, table.PlacedList(), table.PlacedCount()))
                << "matchday " << day << ", match index " << m;
        }
    }
    void MatchdayFailed(std::int32_t day) override { check.MatchdayFailed(day); }

    testing::WalkCheck check;
};

class MatchdayInvariantsTest : public ::testing::TestWithParam<std::int32_t> {};

TEST_P(MatchdayInvariantsTest, HoldAfterEveryCompletedMatchday) {
    LookupCheck events(GetParam());
    const bool complete = WalkChampionship(static_cast<std::size_t>(GetParam()), events);
    EXPECT_THAT(events.check.Finish(complete).broken, ::testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(TeamCounts, MatchdayInvariantsTest,
                         ::testing::Range(kMinTeams, kMaxTeams + 1),
                         [](const auto& row) { return "Teams" + std::to_string(row.param); });

}  // namespace
}  // namespace sferandi
