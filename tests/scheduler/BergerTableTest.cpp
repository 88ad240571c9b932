// The Berger method against the published tables, and the properties that
// make its calendar playable for every count of teams: each pair once,
// venues balanced, few breaks, no long runs at one venue.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "BergerTable.h"
#include "FixtureFile.h"
#include "RecordedCalendar.h"
#include "VenueTally.h"

namespace sferandi::test {
namespace {

CalendarOptions Berger(ReturnLeg returnLeg = ReturnLeg::kNone) {
    CalendarOptions options;
    options.method = Method::kBerger;
    options.returnLeg = returnLeg;
    return options;
}

// (entrants, round) -> pairs in board order, from the fixture file.
std::map<std::pair<int, int>, std::vector<BergerPair>> PublishedTables() {
    std::map<std::pair<int, int>, std::vector<BergerPair>> tables;
    for (const std::string& line : ReadFixtureLines("berger_tables.txt")) {
        if (line.empty() || line.starts_with('#')) {
            continue;
        }
        std::istringstream in(line);
        int entrants = 0;
        int round = 0;
        char colon = 0;
        if (!(in >> entrants >> round >> colon) || colon != ':') {
            throw std::runtime_error("malformed table line: " + line);
        }
        std::vector<BergerPair>& pairs = tables[{entrants, round}];
        BergerPair pair{};
        char hyphen = 0;
        while (in >> pair.home >> hyphen >> pair.away) {
            pairs.push_back(pair);
        }
    }
    return tables;
}

TEST(BergerTables, EveryBoardOfThePublishedTables) {
    const auto tables = PublishedTables();
    ASSERT_EQ(tables.size(), 3u + 5u + 7u);
    for (const auto& [key, pairs] : tables) {
        const auto [entrants, round] = key;
        ASSERT_EQ(pairs.size(), static_cast<std::size_t>(entrants / 2));
        for (int board = 1; board <= entrants / 2; ++board) {
            EXPECT_EQ(BergerBoard(entrants, round, board), pairs[static_cast<std::size_t>(board - 1)])
                << entrants << " entrants, round " << round << ", board " << board;
        }
    }
}

// Eight teams in input order are numbers 1 to 8: the calendar is the table,
// matches in board order, the first number at home.
TEST(BergerTables, EightTeamCalendarIsThePublishedTable) {
    const auto tables = PublishedTables();
    const RecordedCalendar calendar = RecordCalendar(8, Berger());
    ASSERT_TRUE(calendar.complete);
    ASSERT_EQ(calendar.matchdays.size(), 7u);
    for (const RecordedMatchday& matchday : calendar.matchdays) {
        std::vector<BergerPair> numbers;
        for (const MatchSides& match : matchday.matches) {
            numbers.push_back({match.home + 1, match.away + 1});
        }
        EXPECT_EQ(numbers, tables.at({8, matchday.day})) << "round " << matchday.day;
        EXPECT_EQ(matchday.resting, kNoTeam);
    }
}

// With an odd count the dummy number n+1 sits on board 1: five teams play
// the six-entrant table and the opponent of number 6 rests.
TEST(BergerTables, OddCountRestsTheDummysOpponent) {
    const auto tables = PublishedTables();
    const RecordedCalendar calendar = RecordCalendar(5, Berger());
    ASSERT_EQ(calendar.matchdays.size(), 5u);
    for (const RecordedMatchday& matchday : calendar.matchdays) {
        const std::vector<BergerPair>& published = tables.at({6, matchday.day});
        const BergerPair dummyBoard = published.front();
        EXPECT_EQ(matchday.resting + 1, dummyBoard.home == 6 ? dummyBoard.away : dummyBoard.home);
        std::vector<BergerPair> numbers;
        for (const MatchSides& match : matchday.matches) {
            numbers.push_back({match.home + 1, match.away + 1});
        }
        EXPECT_EQ(numbers, std::vector<BergerPair>(published.begin() + 1, published.end()));
    }
}

// Every pair of teams meets once per leg (ordered pairs once over two
// legs), nobody plays twice on a matchday, and with an odd count exactly
// one team rests.
void ExpectRoundRobin(const RecordedCalendar& calendar, int teams, int legs) {
    std::set<std::pair<int, int>> unordered;
    std::set<std::pair<int, int>> ordered;
    std::size_t matches = 0;
    for (const RecordedMatchday& matchday : calendar.matchdays) {
        std::vector<bool> busy(static_cast<std::size_t>(teams), false);
        for (const MatchSides& match : matchday.matches) {
            ASSERT_NE(match.home, match.away);
            EXPECT_FALSE(busy[static_cast<std::size_t>(match.home)]) << "day " << matchday.day;
            EXPECT_FALSE(busy[static_cast<std::size_t>(match.away)]) << "day " << matchday.day;
            busy[static_cast<std::size_t>(match.home)] = true;
            busy[static_cast<std::size_t>(match.away)] = true;
            unordered.insert(std::minmax(match.home, match.away));
            ordered.insert({match.home, match.away});
            ++matches;
        }
        if (teams % 2 != 0) {
            ASSERT_NE(matchday.resting, kNoTeam);
            EXPECT_FALSE(busy[static_cast<std::size_t>(matchday.resting)]);
        }
    }
    const std::size_t pairs = static_cast<std::size_t>(teams * (teams - 1) / 2);
    EXPECT_EQ(matches, pairs * static_cast<std::size_t>(legs));
    EXPECT_EQ(unordered.size(), pairs);
    EXPECT_EQ(ordered.size(), pairs * static_cast<std::size_t>(legs));
}

VenueTally TallyOf(const RecordedCalendar& calendar, int teams) {
    VenueTally tally(teams);
    FixtureTable table(teams);
    for (const RecordedMatchday& recorded : calendar.matchdays) {
        Matchday matchday;
        for (const MatchSides& match : recorded.matches) {
            const std::int32_t low = std::min(match.home, match.away);
            const std::int32_t high = std::max(match.home, match.away);
            const auto at = static_cast<std::size_t>(matchday.selectedCount++);
            matchday.selected[at] = MatchIndexOf(teams, low, high);
            matchday.secondAtHome[at] = match.home == high;
        }
        matchday.restingTeam = recorded.resting;
        tally.Add(matchday, table);
    }
    return tally;
}

class BergerProperties : public ::testing::TestWithParam<int> {};

TEST_P(BergerProperties, FirstLegIsBalancedWithFewBreaks) {
    const int n = GetParam();
    const RecordedCalendar calendar = RecordCalendar(n, Berger());
    ASSERT_TRUE(calendar.complete);
    ASSERT_EQ(calendar.matchdays.size(), static_cast<std::size_t>(n % 2 == 0 ? n - 1 : n));
    ExpectRoundRobin(calendar, n, 1);

    const VenueTally tally = TallyOf(calendar, n);
    for (const TeamVenues& team : tally.Teams()) {
        if (n % 2 == 0) {
            EXPECT_TRUE(team.home == n / 2 - 1 || team.home == n / 2) << team.home;
            EXPECT_LE(team.longestRun, 2);
            EXPECT_EQ(team.rests, 0);
        } else {
            EXPECT_EQ(team.home, (n - 1) / 2);
            EXPECT_EQ(team.breaks, 0);
            EXPECT_EQ(team.rests, 1);
        }
    }
    EXPECT_EQ(tally.TotalBreaks(), n % 2 == 0 ? n - 2 : 0);
}

TEST_P(BergerProperties, MirroredReturnLegPlaysEveryOrderedPairOnce) {
    const int n = GetParam();
    const RecordedCalendar calendar = RecordCalendar(n, Berger(ReturnLeg::kMirrored));
    ASSERT_TRUE(calendar.complete);
    ExpectRoundRobin(calendar, n, 2);
    const std::size_t legDays = calendar.matchdays.size() / 2;
    for (std::size_t i = 0; i < legDays; ++i) {
        const RecordedMatchday& first = calendar.matchdays[i];
        const RecordedMatchday& second = calendar.matchdays[i + legDays];
        EXPECT_EQ(first.leg, Leg::kFirst);
        EXPECT_EQ(second.leg, Leg::kSecond);
        EXPECT_EQ(second.day, first.day + static_cast<std::int32_t>(legDays));
        EXPECT_EQ(second.resting, first.resting);
        ASSERT_EQ(second.matches.size(), first.matches.size());
        for (std::size_t m = 0; m < first.matches.size(); ++m) {
            EXPECT_EQ(second.matches[m], (MatchSides{first.matches[m].away, first.matches[m].home}));
        }
    }
    const VenueTally tally = TallyOf(calendar, n);
    for (const TeamVenues& team : tally.Teams()) {
        EXPECT_EQ(team.home, team.away);
    }
}

TEST_P(BergerProperties, FideReturnLegHasNoRunOfThree) {
    const int n = GetParam();
    const RecordedCalendar fide = RecordCalendar(n, Berger(ReturnLeg::kFide));
    const RecordedCalendar plain = RecordCalendar(n, Berger());
    ASSERT_TRUE(fide.complete);
    ExpectRoundRobin(fide, n, 2);
    const std::size_t legDays = plain.matchdays.size();
    ASSERT_EQ(fide.matchdays.size(), 2 * legDays);
    // The first leg with its last two rounds exchanged; the second leg the
    // mirror of the table in its own order.
    for (std::size_t i = 0; i < legDays; ++i) {
        std::size_t round = i;
        if (legDays >= 2 && i + 2 == legDays) {
            round = i + 1;
        } else if (legDays >= 2 && i + 1 == legDays) {
            round = i - 1;
        }
        EXPECT_EQ(fide.matchdays[i].matches, plain.matchdays[round].matches) << "day " << i + 1;
        for (std::size_t m = 0; m < plain.matchdays[i].matches.size(); ++m) {
            const MatchSides& original = plain.matchdays[i].matches[m];
            EXPECT_EQ(fide.matchdays[i + legDays].matches[m],
                      (MatchSides{original.away, original.home}));
        }
    }
    if (n % 2 == 0) {
        const VenueTally tally = TallyOf(fide, n);
        for (const TeamVenues& team : tally.Teams()) {
            EXPECT_LE(team.longestRun, 2);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(TeamCounts, BergerProperties, ::testing::Range(2, 41),
                         [](const auto& row) { return "Teams" + std::to_string(row.param); });

// The return leg leaves the classic first leg exactly as the window builds
// it, and a first leg that fails has none.
class ClassicReturnLeg : public ::testing::TestWithParam<int> {};

TEST_P(ClassicReturnLeg, FirstLegIsUntouched) {
    const int n = GetParam();
    CalendarOptions twoLegs;
    twoLegs.returnLeg = ReturnLeg::kMirrored;
    const RecordedCalendar single = RecordCalendar(n, {});
    const RecordedCalendar both = RecordCalendar(n, twoLegs);
    EXPECT_EQ(both.complete, single.complete);
    if (!single.complete) {
        ASSERT_EQ(both.matchdays.size(), single.matchdays.size());
    } else {
        ASSERT_EQ(both.matchdays.size(), 2 * single.matchdays.size());
        ExpectRoundRobin(both, n, 2);
    }
    for (std::size_t i = 0; i < single.matchdays.size(); ++i) {
        EXPECT_EQ(both.matchdays[i].matches, single.matchdays[i].matches);
        EXPECT_EQ(both.matchdays[i].resting, single.matchdays[i].resting);
    }
}

INSTANTIATE_TEST_SUITE_P(TeamCounts, ClassicReturnLeg, ::testing::Range(2, 41),
                         [](const auto& row) { return "Teams" + std::to_string(row.param); });

// Breaks and runs are counted on the matches a team plays: a rest between
// two away matches still leaves a break.
TEST(VenueTallyCounts, RestsAreSkipped) {
    // Three teams over four matchdays: 0-1 (2 rests), 2-0 (1 rests),
    // 1-2 (0 rests), 0-1 (2 rests).
    RecordedCalendar calendar;
    calendar.matchdays = {{1, Leg::kFirst, {{0, 1}}, 2},
                          {2, Leg::kFirst, {{2, 0}}, 1},
                          {3, Leg::kFirst, {{1, 2}}, 0},
                          {4, Leg::kSecond, {{0, 1}}, 2}};
    const VenueTally tally = TallyOf(calendar, 3);
    const auto teams = tally.Teams();
    // Team 0: home, away, (rest), home: no break, runs of one.
    EXPECT_EQ(teams[0], (TeamVenues{2, 1, 1, 0, 1}));
    // Team 1: away, (rest), home, away: no break.
    EXPECT_EQ(teams[1], (TeamVenues{1, 2, 1, 0, 1}));
    // Team 2: (rest), home, away, (rest): no break.
    EXPECT_EQ(teams[2], (TeamVenues{1, 1, 2, 0, 1}));

    // Team 1 away, rest, away: a break and a run of two; team 2 rest, home,
    // home: another.
    calendar.matchdays = {{1, Leg::kFirst, {{0, 1}}, 2}, {2, Leg::kFirst, {{2, 0}}, 1},
                          {3, Leg::kFirst, {{2, 1}}, 0}};
    const VenueTally changed = TallyOf(calendar, 3);
    EXPECT_EQ(changed.Teams()[1], (TeamVenues{0, 2, 1, 1, 2}));
    EXPECT_EQ(changed.Teams()[2], (TeamVenues{2, 0, 1, 1, 2}));
    EXPECT_EQ(changed.TotalBreaks(), 2);
}

}  // namespace
}  // namespace sferandi::test
