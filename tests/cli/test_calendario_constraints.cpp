// The draw and the league's constraints through whole runs of the driver:
// the calendar it prints meets them, a picked seed is told and repeats the
// draw, and an impossible set ends with status 2, nothing on standard
// output and the conflicting constraints named.

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "CaseName.h"
#include "InProcessDriver.h"

namespace {

using sferandi::cli::DriverRun;
using sferandi::testing::RunInProcess;

// The order matters: "Club 5" stands fifth, so "#5" in a constraint means that club.
std::vector<std::string> TwelveClubs() {
    std::vector<std::string> names;
    for (int i = 1; i <= 12; ++i) {
        names.push_back("Club " + std::to_string(i));
    }
    return names;
}

// The home teams of each matchday of a text report, and the matches seen.
struct PrintedCalendar {
    std::vector<std::set<std::string>> homeByDay;
    // Pairs keep home and away apart, so the return match of two clubs counts as a second match.
    std::set<std::pair<std::string, std::string>> matches;
};

// Splits each match line at its first " - ": "Club 3 - Club 10" has it at 6, so the home team is
// the first 6 characters and the other team starts at 9. This works only for names that do not
// hold " - " themselves.
PrintedCalendar ReadReport(const std::string& text) {
    PrintedCalendar calendar;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.starts_with("Giornata: ")) {
            calendar.homeByDay.emplace_back();
            continue;
        }
        const std::size_t dash = line.find(" - ");
        // Lines before the first "Giornata: " belong to the header; without the second test,
        // back() would be called on an empty vector.
        if (dash != std::string::npos && !calendar.homeByDay.empty()) {
            calendar.homeByDay.back().insert(line.substr(0, dash));
            calendar.matches.insert({line.substr(0, dash), line.substr(dash + 3)});
        }
    }
    return calendar;
}

struct TwelveClubsCase {
    std::string name;
    std::vector<std::string> legAndDraw;
    // Twelve clubs play 11 matchdays in one leg and 22 in two.
    std::size_t matchdays;
};

class TwelveClubsRun : public ::testing::TestWithParam<TwelveClubsCase> {};

// Three shared grounds and two days away, as a league would give them.
TEST_P(TwelveClubsRun, MeetsThreeSharedGroundsAndTwoDaysAway) {
    std::vector<std::string> arguments = {"--metodo", "berger", "--stamp", "X",
                                          "--stesso-campo", "Club 1,Club 2",
                                          "--stesso-campo", "Club 3,Club 4",
                                          "--stesso-campo=#5,#6",
                                          "--in-trasferta", "Club 7:1",
                                          "--in-trasferta", "Club 1:5"};
    // The row's options go in before the names, which close the command line.
    arguments.insert(arguments.end(), GetParam().legAndDraw.begin(), GetParam().legAndDraw.end());
    const auto names = TwelveClubs();
    arguments.insert(arguments.end(), names.begin(), names.end());

    const DriverRun run = RunInProcess(arguments);
    ASSERT_EQ(run.exitStatus, 0) << run.standardError;
    const PrintedCalendar calendar = ReadReport(run.standardOutput);
    // The loop and the fixed indexes below rely on this count, so a wrong one ends the test.
    ASSERT_EQ(calendar.homeByDay.size(), GetParam().matchdays);
    // Twelve clubs make six matches a matchday: 66 different pairs in one leg, 132 in two. The set
    // drops repeats, so a smaller size means that a match came twice or is missing.
    EXPECT_EQ(calendar.matches.size(), GetParam().matchdays * 6) << "a match repeated";
    for (std::size_t day = 0; day < calendar.homeByDay.size(); ++day) {
        const auto& home = calendar.homeByDay[day];
        // The first element is written as std::pair to give the list its type; the braced ones
        // after it are converted to that.
        for (const auto& [first, second] :
             {std::pair{"Club 1", "Club 2"}, {"Club 3", "Club 4"}, {"Club 5", "Club 6"}}) {
            EXPECT_FALSE(home.contains(first) && home.contains(second))
                << first << " and " << second << " both at home on matchday " << day + 1;
        }
    }
    // Matchdays count from 1 on the command line and from 0 here, so "Club 7:1" is index 0 and
    // "Club 1:5" is index 4. With an even number of clubs nobody rests, so a club that is not at
    // home plays away.
    EXPECT_FALSE(calendar.homeByDay[0].contains("Club 7"));
    EXPECT_FALSE(calendar.homeByDay[4].contains("Club 1"));
}

// The rows with a draw fix its seed, so they make the same calendar on each run.
INSTANTIATE_TEST_SUITE_P(
    Driver, TwelveClubsRun,
    ::testing::Values(TwelveClubsCase{"FirstLeg", {}, 11},
                      TwelveClubsCase{"ReturnLeg", {"--andata-ritorno"}, 22},
                      TwelveClubsCase{"FideReturnLegAndDraw", {"--andata-ritorno=fide", "--sorteggio=7"}, 22},
                      TwelveClubsCase{"DrawnFirstLeg", {"--sorteggio=20261215"}, 11}),
    sferandi::testing::CaseName());

TEST(CalendarDraw, APickedSeedIsToldAndRepeatsTheDraw) {
    std::vector<std::string> arguments = {"--metodo=berger", "--stamp=X", "--sorteggio"};
    const auto names = TwelveClubs();
    arguments.insert(arguments.end(), names.begin(), names.end());
    const DriverRun picked = RunInProcess(arguments);
    ASSERT_EQ(picked.exitStatus, 0) << picked.standardError;

    std::smatch told;
    // The \1 in the pattern must match the number captured before it, so the suggested option has
    // to carry the very seed that was announced.
    ASSERT_TRUE(std::regex_match(
        picked.standardError, told,
        std::regex("sferandi-calendario: seme del sorteggio ([0-9]+) \\(per ripeterlo: "
                   "--sorteggio=\\1\\)\n")))
        << picked.standardError;
    const std::string seed = told[1];
    // The line ends on both sides make this a search for a whole line, so a longer number that
    // begins with the seed does not pass.
    EXPECT_NE(picked.standardOutput.find("\nSorteggio: seme " + seed + "\n"), std::string::npos);

    // Index 2 is the bare --sorteggio of the list above and must stay so; the rest of the command
    // line is unchanged, which lets the two outputs be compared whole.
    arguments[2] = "--sorteggio=" + seed;
    const DriverRun repeated = RunInProcess(arguments);
    EXPECT_EQ(repeated.exitStatus, 0);
    EXPECT_EQ(repeated.standardError, "") << "a given seed is not told again";
    EXPECT_EQ(repeated.standardOutput, picked.standardOutput);
}

// Four constraints are given, but the message must name only the two that conflict. The place of
// Ascoli on the second matchday and its ground shared with Bari are left out. Standard error is
// compared whole, so nothing may follow the message.
TEST(CalendarConstraints, AnImpossibleSetEndsWithStatusTwoAndTheConflict) {
    const DriverRun run = RunInProcess(
        {"--metodo=berger", "--andata-ritorno", "--in-trasferta=Ascoli:2", "--stesso-campo=Ascoli,Bari",
         "--stesso-campo=Bari,Como", "--stesso-campo=Como,Ascoli", "Ascoli", "Bari", "Como", "Dolo"});
    EXPECT_EQ(run.exitStatus, 2);
    EXPECT_EQ(run.standardOutput, "");
    EXPECT_EQ(run.standardError,
              "sferandi-calendario: Nessuna numerazione rispetta insieme questi vincoli: "
              "--stesso-campo \"Bari,Como\"; --stesso-campo \"Como,Ascoli\".\n");
}

}  // namespace
