// The calendar of every championship the application allows, matchday by
// matchday, against fixtures/calendars_2_to_8.txt.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ExpectedCalendars.h"
#include "FixtureFile.h"
#include "FixtureTable.h"
#include "MatchdayBuilder.h"
#include "SchedulerPrinters.h"

namespace sferandi {
namespace {

// The fixture is parsed on the first call and shared by the later ones. If parsing throws, the
// static stays uninitialised and the next call tries again.
const std::map<std::int32_t, testing::ExpectedCalendar>& Calendars() {
    static const auto calendars =
        testing::ParseCalendars(testing::ReadFixtureLines("calendars_2_to_8.txt"));
    return calendars;
}

// Keeps the order of Matches(), so the comparison with the fixture also checks the order in which
// the matches were selected.
std::vector<Pairing> PairingsOf(const FixtureTable& table, const Matchday& matchday) {
    std::vector<Pairing> pairings;
    for (const std::int32_t match : matchday.Matches()) {
        pairings.push_back(table.PairingOf(match));
    }
    return pairings;
}

class ExpectedCalendarTest : public ::testing::TestWithParam<std::int32_t> {};

TEST_P(ExpectedCalendarTest, EveryMatchdayAsExpected) {
    const std::int32_t teams = GetParam();
    const auto found = Calendars().find(teams);
    // Must stop the test here, because the iterator is dereferenced on the next line.
    ASSERT_NE(found, Calendars().end()) << "no calendar for " << teams << " teams in the fixture";
    const testing::ExpectedCalendar& expected = found->second;

    // One table serves the whole calendar: each BuildMatchday call continues from the matches
    // placed before it, so the days must be built in order. That is also why an incomplete
    // matchday ends the test.
    FixtureTable table(teams);
    ASSERT_EQ(static_cast<std::int32_t>(expected.size()), table.MatchdayCount());
    for (std::size_t day = 0; day < expected.size(); ++day) {
        SCOPED_TRACE("matchday " + std::to_string(day + 1));
        const Matchday matchday = BuildMatchday(table);
        ASSERT_TRUE(matchday.complete);
        EXPECT_EQ(PairingsOf(table, matchday), expected[day].matches);
        EXPECT_EQ(matchday.restingTeam, expected[day].restingTeam);
    }
    EXPECT_EQ(table.PlacedCount(), table.MatchCount());
}

// The end of the range is excluded, so this runs 2 to 8 teams.
INSTANTIATE_TEST_SUITE_P(TeamCounts, ExpectedCalendarTest, ::testing::Range(2, 9),
                         [](const auto& row) { return "Teams" + std::to_string(row.param); });

}  // namespace
}  // namespace sferandi
