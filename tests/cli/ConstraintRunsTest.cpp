// The draw and the league's constraints through whole runs of the driver:
// the calendar it prints meets them, a picked seed is told and repeats the
// draw, and an impossible set ends with status 2, nothing on standard
// output and the conflicting constraints named.

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <vector>

#include "CalendarByNames.h"
#include "CalendarRules.h"
#include "CaseName.h"
#include "InProcessDriver.h"
#include "ReportReader.h"

namespace {

using sferandi::ReturnLeg;
using sferandi::cli::DriverRun;
using sferandi::testing::CalendarRecord;
using sferandi::testing::RunInProcess;

// The names run in list order, so #5 on the command line is "Club 5". They contain a space but
// none of the separators, so they can be used directly in the constraints.
std::vector<std::string> TwelveClubs() {
    std::vector<std::string> names;
    for (int i = 1; i <= 12; ++i) {
        names.push_back("Club " + std::to_string(i));
    }
    return names;
}

// The names of the teams at home on each matchday.
std::vector<std::set<std::string>> HomeByDay(const CalendarRecord& calendar) {
    std::vector<std::set<std::string>> home;
    for (const auto& matchday : calendar.matchdays) {
        // One set is added per matchday, even for one without matches, so index 0 is always
        // matchday 1. The first name of a match is the home team.
        home.emplace_back();
        for (const auto& match : matchday.matches) {
            home.back().insert(match.first);
        }
    }
    return home;
}

// The extra arguments and returnLeg must describe the same leg: the driver gets the former, while
// the plan used to check its calendar is built from the latter.
struct TwelveClubsCase {
    std::string name;
    std::vector<std::string> legAndDraw;
    ReturnLeg returnLeg;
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
    // The options come first and the twelve names last, in the order that #5 and #6 count by.
    arguments.insert(arguments.end(), GetParam().legAndDraw.begin(), GetParam().legAndDraw.end());
    const auto names = TwelveClubs();
    arguments.insert(arguments.end(), names.begin(), names.end());

    const DriverRun run = RunInProcess(arguments);
    ASSERT_EQ(run.exitStatus, 0) << run.standardError;
    // The printed calendar, read back, is a whole valid calendar by the test
    // kit's rules.
    namespace kit = sferandi::testing;
    const CalendarRecord calendar = kit::CalendarFromReport(run.standardOutput, names);
    const auto plan = kit::PlanOf(12, sferandi::Method::kBerger, GetParam().returnLeg);
    // Comparing with an empty list, instead of testing for emptiness, prints the broken rules when
    // the check fails.
    EXPECT_EQ(kit::BrokenRules(kit::IndexedCalendar(calendar, names, plan)),
              std::vector<std::string>{});
    const auto homeByDay = HomeByDay(calendar);
    // Matchday 5 is read by index below, so a shorter calendar has to stop the test here.
    ASSERT_GE(homeByDay.size(), 5u);
    // Covers each matchday printed, those of a return leg included. A pair may both be away; only
    // both at home breaks a shared ground.
    for (std::size_t day = 0; day < homeByDay.size(); ++day) {
        const auto& home = homeByDay[day];
        for (const auto& [first, second] :
             {std::pair{"Club 1", "Club 2"}, {"Club 3", "Club 4"}, {"Club 5", "Club 6"}}) {
            EXPECT_FALSE(home.contains(first) && home.contains(second))
                << first << " and " << second << " both at home on matchday " << day + 1;
        }
    }
    // Not being at home means being away here, because with twelve teams, an even number, nobody
    // rests.
    EXPECT_FALSE(homeByDay[0].contains("Club 7"));
    EXPECT_FALSE(homeByDay[4].contains("Club 1"));
}

// The same five constraints have to hold for a single leg, for both kinds of return leg and with a
// draw, since a draw may choose only among numberings that meet them.
INSTANTIATE_TEST_SUITE_P(
    Driver, TwelveClubsRun,
    ::testing::Values(TwelveClubsCase{"FirstLeg", {}, ReturnLeg::kNone},
                      TwelveClubsCase{"ReturnLeg", {"--andata-ritorno"}, ReturnLeg::kMirrored},
                      TwelveClubsCase{"FideReturnLegAndDraw", {"--andata-ritorno=fide", "--sorteggio=7"},
                                      ReturnLeg::kFide},
                      TwelveClubsCase{"DrawnFirstLeg", {"--sorteggio=20261215"}, ReturnLeg::kNone}),
    sferandi::testing::CaseName());

// The bare option is followed by "Club 1", which is no number and so stays a team; the driver then
// picks the seed itself.
TEST(CalendarDraw, APickedSeedIsToldAndRepeatsTheDraw) {
    std::vector<std::string> arguments = {"--metodo=berger", "--stamp=X", "--sorteggio"};
    const auto names = TwelveClubs();
    arguments.insert(arguments.end(), names.begin(), names.end());
    const DriverRun picked = RunInProcess(arguments);
    ASSERT_EQ(picked.exitStatus, 0) << picked.standardError;

    std::smatch told;
    // regex_match must cover all of standard error, so no other output may be there. The \1
    // requires the seed in the suggested option to equal the one announced.
    ASSERT_TRUE(std::regex_match(
        picked.standardError, told,
        std::regex("sferandi-calendario: seme del sorteggio ([0-9]+) \\(per ripeterlo: "
                   "--sorteggio=\\1\\)\n")))
        << picked.standardError;
    const std::string seed = told[1];
    EXPECT_NE(picked.standardOutput.find("\nSorteggio: seme " + seed + "\n"), std::string::npos);

    // Index 2 is the bare --sorteggio; everything else stays the same, so the two reports can be
    // compared as whole texts.
    arguments[2] = "--sorteggio=" + seed;
    const DriverRun repeated = RunInProcess(arguments);
    EXPECT_EQ(repeated.exitStatus, 0);
    EXPECT_EQ(repeated.standardError, "") << "a given seed is not told again";
    EXPECT_EQ(repeated.standardOutput, picked.standardOutput);
}

// The published table, plain or swapped, never has a team away on
// matchdays 6 and 7 of 8 teams; read backwards it does, and the header
// says so. Away on matchdays 5 and 6, which the published table allows,
// the header has no such line.
TEST(CalendarConstraints, TheTableReadBackwardsIsUsedAndNamedOnlyWhenNeeded) {
    const std::vector<std::string> names = {"T01", "T02", "T03", "T04",
                                            "T05", "T06", "T07", "T08"};
    std::vector<std::string> arguments = {"--metodo", "berger", "--stamp", "X", "--in-trasferta",
                                          "T01:6", "--in-trasferta", "T01:7"};
    arguments.insert(arguments.end(), names.begin(), names.end());
    const DriverRun run = RunInProcess(arguments);
    ASSERT_EQ(run.exitStatus, 0) << run.standardError;
    // The text searched for spans three header lines, so it also fixes their order.
    EXPECT_NE(run.standardOutput.find("\nMetodo: Berger\nGirone: sola andata\n"
                                      "Tabella: dall'ultimo turno al primo, casa e trasferta "
                                      "scambiate\n"),
              std::string::npos);
    namespace kit = sferandi::testing;
    const CalendarRecord calendar = kit::CalendarFromReport(run.standardOutput, names);
    const auto plan = kit::PlanOf(8, sferandi::Method::kBerger, ReturnLeg::kNone);
    EXPECT_EQ(kit::BrokenRules(kit::IndexedCalendar(calendar, names, plan)),
              std::vector<std::string>{});
    const auto homeByDay = HomeByDay(calendar);
    // Eight teams play 7 matchdays in a single leg, so indexes 5 and 6 are matchdays 6 and 7.
    ASSERT_EQ(homeByDay.size(), 7u);
    EXPECT_FALSE(homeByDay[5].contains("T01"));
    EXPECT_FALSE(homeByDay[6].contains("T01"));

    // Indexes 5 and 7 are the values after the two --in-trasferta options; adding an argument
    // before them would shift both.
    arguments[5] = "T01:5";
    arguments[7] = "T01:6";
    const DriverRun published = RunInProcess(arguments);
    ASSERT_EQ(published.exitStatus, 0) << published.standardError;
    EXPECT_EQ(published.standardOutput.find("Tabella:"), std::string::npos);
}

// With a mirrored return leg, two teams both away on one matchday are both at home on its return,
// so sharing a ground means being opposite on every matchday. Bari and Ascoli, each opposite to
// Como, would then always be at home or away together, yet they have to play each other. Those two
// constraints are enough for the conflict, so the other two given are not named.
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
