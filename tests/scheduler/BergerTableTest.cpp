// The Berger method against the published tables, and the properties that
// make its calendar playable for every count of teams: each pair once,
// venues balanced, few breaks, no long runs at one venue.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "BergerTable.h"
#include "FixtureFile.h"
#include "RecordedCalendar.h"
#include "ValidCalendar.h"
#include "VenueTally.h"

namespace sferandi::testing {
namespace {

using testing::RecordedCalendar;
using testing::RecordedMatchday;
using testing::ValidCalendar;
using testing::VenueTallyOf;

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
    const RecordedCalendar calendar = ValidCalendar(8, Berger());
    ASSERT_TRUE(calendar.Complete());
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
    const RecordedCalendar calendar = ValidCalendar(5, Berger());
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

class BergerProperties : public ::testing::TestWithParam<int> {};

// Every calendar here is walked by the test kit and held to its rules of a
// valid calendar; these tests add what the Berger tables promise beyond them.
TEST_P(BergerProperties, FirstLegIsBalancedWithFewBreaks) {
    const int n = GetParam();
    const RecordedCalendar calendar = ValidCalendar(n, Berger());
    ASSERT_TRUE(calendar.Complete());

    const VenueTally tally = VenueTallyOf(calendar);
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
    const RecordedCalendar calendar = ValidCalendar(n, Berger(ReturnLeg::kMirrored));
    ASSERT_TRUE(calendar.Complete());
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
    const VenueTally tally = VenueTallyOf(calendar);
    for (const TeamVenues& team : tally.Teams()) {
        EXPECT_EQ(team.home, team.away);
    }
}

TEST_P(BergerProperties, FideReturnLegHasNoRunOfThree) {
    const int n = GetParam();
    const RecordedCalendar fide = ValidCalendar(n, Berger(ReturnLeg::kFide));
    const RecordedCalendar plain = ValidCalendar(n, Berger());
    ASSERT_TRUE(fide.Complete());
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
        const VenueTally tally = VenueTallyOf(fide);
        for (const TeamVenues& team : tally.Teams()) {
            EXPECT_LE(team.longestRun, 2);
        }
    }
}

// Per team, over a whole calendar: home and away matches (as the fewer and
// the more of them, which a swap of every venue keeps), rests, breaks and
// the longest run at one venue.
std::multiset<std::vector<std::int32_t>> VenueProfile(const RecordedCalendar& calendar) {
    std::multiset<std::vector<std::int32_t>> profile;
    // The tally outlives the loop: Teams() is a view into it.
    const auto tally = VenueTallyOf(calendar);
    for (const TeamVenues& team : tally.Teams()) {
        profile.insert({std::min(team.home, team.away), std::max(team.home, team.away),
                        team.rests, team.breaks, team.longestRun});
    }
    return profile;
}

// Read backwards, matchday d plays round N - d of the published table, and
// with either return leg every team keeps its venue profile: the
// federation's table is then the published one played in reverse.
TEST_P(BergerProperties, ReversedTablePlaysTheRoundsBackwardsAndKeepsTheVenueProfile) {
    const int n = GetParam();
    CalendarOptions reversed = Berger();
    reversed.numbering.roundsReversed = true;
    const RecordedCalendar backwards = ValidCalendar(n, reversed);
    const RecordedCalendar plain = ValidCalendar(n, Berger());
    const std::size_t days = plain.matchdays.size();
    ASSERT_EQ(backwards.matchdays.size(), days);
    for (std::size_t d = 0; d < days; ++d) {
        EXPECT_EQ(backwards.matchdays[d].matches, plain.matchdays[days - 1 - d].matches)
            << "day " << d + 1;
        EXPECT_EQ(backwards.matchdays[d].resting, plain.matchdays[days - 1 - d].resting);
    }
    for (const ReturnLeg leg : {ReturnLeg::kNone, ReturnLeg::kMirrored, ReturnLeg::kFide}) {
        for (const bool swapped : {false, true}) {
            CalendarOptions options = Berger(leg);
            options.numbering = {{}, swapped, true};
            EXPECT_EQ(VenueProfile(ValidCalendar(n, options)), VenueProfile(ValidCalendar(n, Berger(leg))))
                << "return leg " << static_cast<int>(leg) << (swapped ? ", swapped" : "");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(TeamCounts, BergerProperties, ::testing::Range(2, 41),
                         [](const auto& row) { return "Teams" + std::to_string(row.param); });

// The return leg leaves the classic first leg exactly as the window builds
// it, and a first leg that fails has none; either way the kit's rules hold.
class ClassicReturnLeg : public ::testing::TestWithParam<int> {};

TEST_P(ClassicReturnLeg, FirstLegIsUntouched) {
    const int n = GetParam();
    CalendarOptions twoLegs;
    twoLegs.returnLeg = ReturnLeg::kMirrored;
    const RecordedCalendar single = ValidCalendar(n, {});
    const RecordedCalendar both = ValidCalendar(n, twoLegs);
    EXPECT_EQ(both.Complete(), single.Complete());
    ASSERT_EQ(both.matchdays.size(), (single.Complete() ? 2 : 1) * single.matchdays.size());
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
    calendar.teamCount = 3;
    calendar.matchdays = {{1, Leg::kFirst, {{0, 1}}, 2},
                          {2, Leg::kFirst, {{2, 0}}, 1},
                          {3, Leg::kFirst, {{1, 2}}, 0},
                          {4, Leg::kSecond, {{0, 1}}, 2}};
    const VenueTally tally = VenueTallyOf(calendar);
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
    const VenueTally changed = VenueTallyOf(calendar);
    EXPECT_EQ(changed.Teams()[1], (TeamVenues{0, 2, 1, 1, 2}));
    EXPECT_EQ(changed.Teams()[2], (TeamVenues{2, 0, 1, 1, 2}));
    EXPECT_EQ(changed.TotalBreaks(), 2);
}

}  // namespace
}  // namespace sferandi::testing
