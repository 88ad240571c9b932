// What must hold after every completed matchday, for every team count the
// tables can hold, whether or not the calendar can be finished.

#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "FixtureTable.h"
#include "MatchdayBuilder.h"

namespace sferandi {
namespace {

std::vector<std::int32_t> ToVector(std::span<const std::int32_t> values) {
    return {values.begin(), values.end()};
}

class MatchdayInvariantsTest : public ::testing::TestWithParam<std::int32_t> {};

TEST_P(MatchdayInvariantsTest, HoldAfterEveryCompletedMatchday) {
    const std::int32_t teams = GetParam();
    FixtureTable table(teams);
    std::vector<bool> placedEarlier(static_cast<std::size_t>(table.MatchCount()), false);

    for (std::int32_t day = 1; day <= table.MatchdayCount(); ++day) {
        SCOPED_TRACE("matchday " + std::to_string(day));
        const std::vector<std::int32_t> countersBefore = ToVector(table.PlayedCounters());
        const std::vector<std::int32_t> placedBefore = ToVector(table.PlacedList());
        const Matchday matchday = BuildMatchday(table);
        if (!matchday.complete) {
            break;  // which matchday fails is checked on its own
        }
        ASSERT_EQ(matchday.selectedCount, table.MatchesPerMatchday());

        // Each match new to the calendar, no team twice on the matchday.
        std::vector<std::int32_t> matchdayTeams;
        for (const std::int32_t match : matchday.Matches()) {
            ASSERT_GE(match, 0);
            ASSERT_LT(match, table.MatchCount());
            EXPECT_FALSE(placedEarlier[static_cast<std::size_t>(match)]) << "match " << match;
            placedEarlier[static_cast<std::size_t>(match)] = true;
            const Pairing pairing = table.PairingOf(match);
            const auto count = static_cast<std::int32_t>(matchdayTeams.size());
            EXPECT_FALSE(IsTeamPlaying(pairing.first, matchdayTeams, count)) << "team " << pairing.first;
            EXPECT_FALSE(IsTeamPlaying(pairing.second, matchdayTeams, count)) << "team " << pairing.second;
            matchdayTeams.push_back(pairing.first);
            matchdayTeams.push_back(pairing.second);
        }

        // Committed after the earlier matchdays, in selection order.
        std::vector<std::int32_t> expectedPlaced = placedBefore;
        expectedPlaced.insert(expectedPlaced.end(), matchday.Matches().begin(),
                              matchday.Matches().end());
        EXPECT_EQ(ToVector(table.PlacedList()), expectedPlaced);

        // One more match for each team that played, none for the others.
        const auto teamCount = static_cast<std::int32_t>(matchdayTeams.size());
        const auto counters = table.PlayedCounters();
        std::vector<std::int32_t> notPlaying;
        for (std::int32_t team = 0; team < teams; ++team) {
            const bool playing = IsTeamPlaying(team, matchdayTeams, teamCount);
            const auto t = static_cast<std::size_t>(team);
            EXPECT_EQ(counters[t], countersBefore[t] + (playing ? 1 : 0)) << "team " << team;
            EXPECT_LE(counters[t], teams - 1) << "team " << team;
            if (!playing) {
                notPlaying.push_back(team);
            }
        }
        EXPECT_EQ(std::accumulate(counters.begin(), counters.end(), 0), 2 * table.PlacedCount());

        if (teams % 2 != 0) {
            EXPECT_EQ(notPlaying, std::vector<std::int32_t>{matchday.restingTeam});
        } else {
            EXPECT_TRUE(notPlaying.empty());
            EXPECT_EQ(matchday.restingTeam, kNoTeam);
        }

        // The table's constant-time lookup answers as the linear search does.
        for (std::int32_t m = 0; m < table.MatchCount(); ++m) {
            ASSERT_EQ(table.Placed(m), IsMatchPlaced(m, table.PlacedList(), table.PlacedCount()))
                << "match index " << m;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(TeamCounts, MatchdayInvariantsTest,
                         ::testing::Range(kMinTeams, kMaxTeams + 1),
                         [](const auto& row) { return "Teams" + std::to_string(row.param); });

}  // namespace
}  // namespace sferandi
