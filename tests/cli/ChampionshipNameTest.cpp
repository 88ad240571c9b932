// The championship's name (--nome) as every format shows it: one line of
// the text report's header and nothing else there, the JSON's "nome", the
// page's title, the calendar file's name and its events' descriptions; the
// CSV unchanged.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DriverRun.h"
#include "InProcessDriver.h"
#include "ReportComposer.h"

namespace {

using sferandi::cli::DriverRun;
using sferandi::testing::RunInProcess;

// The championship's name is one line of the header, under the date-time
// block, trimmed as a team name is; the rest of the report is the report
// without it, byte for byte.
TEST(ChampionshipName, AddsOneLineToTheTextReportAndNothingElse) {
    const std::vector<std::string> teams = {"--stamp", "X", "--metodo=berger", "A", "B", "C"};
    std::vector<std::string> named = {"--nome", "  Allievi provinciali 2027/28\t"};
    named.insert(named.end(), teams.begin(), teams.end());
    const DriverRun plain = RunInProcess(teams);
    const DriverRun withName = RunInProcess(named);
    ASSERT_EQ(withName.exitStatus, 0) << withName.standardError;
    const std::string line = "Campionato: Allievi provinciali 2027/28\n";
    const std::string stampBlock = std::string(sferandi::kSeparator) + "\nX\n" +
                                   std::string(sferandi::kSeparator) + "\n\n";
    ASSERT_TRUE(withName.standardOutput.starts_with(stampBlock + line)) << withName.standardOutput;
    std::string without = withName.standardOutput;
    without.erase(stampBlock.size(), line.size());
    EXPECT_EQ(without, plain.standardOutput);
    // A name given empty, or of blanks only, is no name.
    EXPECT_EQ(RunInProcess({"--nome", " \t", "--stamp", "X", "--metodo=berger", "A", "B", "C"})
                  .standardOutput,
              plain.standardOutput);
}

// Every format but the CSV names the championship: the JSON's "nome", the
// page's title and heading (escaped), the calendar file's name and each
// event's description.
TEST(ChampionshipName, ReachesEveryFormatButTheCsv) {
    const std::string name = "Allievi <B> & \"C\", 2027/28";
    const auto run = [&](const std::string& format, bool named) {
        std::vector<std::string> arguments = {"--stamp", "X", "--formato", format, "--inizio",
                                              "2027-01-10", "A", "B", "C"};
        if (named) {
            arguments.insert(arguments.begin(), {"--nome", name});
        }
        const DriverRun written = RunInProcess(arguments);
        EXPECT_EQ(written.exitStatus, 0) << written.standardError;
        return written.standardOutput;
    };
    EXPECT_EQ(run("csv", true), run("csv", false));
    EXPECT_NE(run("json", true).find("\n  \"nome\": \"Allievi <B> & \\\"C\\\", 2027/28\",\n"),
              std::string::npos)
        << run("json", true);
    EXPECT_EQ(run("json", false).find("\n  \"nome\""), std::string::npos);
    const std::string escaped = "Allievi &lt;B&gt; &amp; &quot;C&quot;, 2027/28";
    const std::string html = run("html", true);
    EXPECT_NE(html.find("<title>" + escaped + "</title>"), std::string::npos) << html;
    EXPECT_NE(html.find("<h1>" + escaped + "</h1>"), std::string::npos) << html;
    EXPECT_NE(run("html", false).find("<h1>Calendario del campionato</h1>"), std::string::npos);
    const std::string ics = run("ics", true);
    EXPECT_NE(ics.find("\r\nX-WR-CALNAME:Allievi <B> & \"C\", 2027/28\r\n"), std::string::npos)
        << ics;
    EXPECT_NE(ics.find("\r\nDESCRIPTION:Allievi <B> & \"C\"\\, 2027/28 - Giornata 3 (andata)\r\n"),
              std::string::npos)
        << ics;
    EXPECT_EQ(run("ics", false).find("X-WR-CALNAME"), std::string::npos);
}

}  // namespace
