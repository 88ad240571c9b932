// The report narrowed to one team as the engine walks the calendar.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CalendarReport.h"
#include "RecordingSink.h"
#include "TeamNames.h"

namespace sferandi {
namespace {

constexpr std::string_view kStamp = "15/12/2024 10:30:00";

std::vector<std::string> Report(std::int32_t teams, const ReportOptions& options) {
    testing::RecordingSink sink;
    BuildChampionship(testing::NumberedNames(teams), sink, kStamp, options);
    return sink.lines;
}

// Works because the numbered names hold no " - " themselves; a team name containing it would make
// rest and summary lines count as matches.
bool IsMatchLine(const std::string& line) { return line.find(" - ") != std::string::npos; }

// The separator is part of what is compared, so "Squadra 1" is not found in "Squadra 10 - Squadra
// 2", as it would be by a plain prefix test.
bool MatchInvolves(const std::string& line, const std::string& team) {
    return line.starts_with(team + " - ") || line.ends_with(" - " + team);
}

struct NarrowCase {
    std::string name;
    std::int32_t teams;
    Method method;
    ReturnLeg returnLeg;
};

class ReportNarrowed : public ::testing::TestWithParam<NarrowCase> {};

// For every team: its own matches, in the full report's order, its rests,
// its summary line, and nothing about the other clubs.
TEST_P(ReportNarrowed, KeepsOnlyTheTeamsMatchesRestsAndSummary) {
    const NarrowCase& c = GetParam();
    ReportOptions options;
    options.calendar.method = c.method;
    options.calendar.returnLeg = c.returnLeg;
    options.teamSummary = true;
    // Taken before onlyTeam is set, so this is the whole league's report; the loop then changes
    // nothing but onlyTeam in the same options.
    const std::vector<std::string> full = Report(c.teams, options);
    const std::int32_t legs = c.returnLeg == ReturnLeg::kNone ? 1 : 2;

    for (std::int32_t team = 0; team < c.teams; ++team) {
        const std::string name = "Squadra " + std::to_string(team);
        options.onlyTeam = team;
        const std::vector<std::string> narrowed = Report(c.teams, options);

        std::vector<std::string> expectedMatches;
        std::copy_if(full.begin(), full.end(), std::back_inserter(expectedMatches),
                     [&](const std::string& line) {
                         return IsMatchLine(line) && MatchInvolves(line, name);
                     });
        std::vector<std::string> matches;
        std::copy_if(narrowed.begin(), narrowed.end(), std::back_inserter(matches), IsMatchLine);
        EXPECT_EQ(matches, expectedMatches) << name;
        // Each team meets every other once per leg: five teams over two legs give 4 * 2 = 8 match
        // lines, ten give 18, and four with no return leg give 3. This also catches matches
        // missing from both reports, which the comparison above would let through.
        EXPECT_EQ(static_cast<std::int32_t>(matches.size()), (c.teams - 1) * legs) << name;

        const auto rests = std::count_if(narrowed.begin(), narrowed.end(), [](const auto& line) {
            return line.starts_with("Riposa: ");
        });
        // An odd count leaves each team out once per leg, so seven teams over two legs give 2
        // rests; an even count gives none. Matching the team's own rest lines to this total then
        // rules out another team's rest.
        EXPECT_EQ(rests, c.teams % 2 != 0 ? legs : 0) << name;
        EXPECT_EQ(std::count(narrowed.begin(), narrowed.end(), "Riposa: " + name), rests) << name;

        const auto summaries = std::count_if(narrowed.begin(), narrowed.end(), [](const auto& line) {
            return line.find(": casa ") != std::string::npos;
        });
        // One summary line in all, and the next check ties it to this team, so the other clubs'
        // summaries must be gone.
        EXPECT_EQ(summaries, 1) << name;
        EXPECT_NE(std::find_if(narrowed.begin(), narrowed.end(),
                               [&](const auto& line) { return line.starts_with(name + ": casa "); }),
                  narrowed.end())
            << name;
        EXPECT_EQ(std::count(narrowed.begin(), narrowed.end(), "Squadra: " + name), 1) << name;
        // The league-wide break total must not appear in a narrowed report.
        EXPECT_EQ(std::count_if(narrowed.begin(), narrowed.end(),
                                [](const auto& line) { return line.starts_with("Break in totale"); }),
                  0);
        // Matchday headings are not narrowed: there must be as many as in the full report, even
        // though the team may rest on some.
        EXPECT_EQ(std::count_if(narrowed.begin(), narrowed.end(),
                                [](const auto& line) { return line.starts_with("Giornata: "); }),
                  std::count_if(full.begin(), full.end(),
                                [](const auto& line) { return line.starts_with("Giornata: "); }));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Calendars, ReportNarrowed,
    ::testing::Values(NarrowCase{"ClassicFour", 4, Method::kClassic, ReturnLeg::kNone},
                      NarrowCase{"ClassicFiveReturn", 5, Method::kClassic, ReturnLeg::kMirrored},
                      NarrowCase{"BergerSevenReturn", 7, Method::kBerger, ReturnLeg::kMirrored},
                      NarrowCase{"BergerTenFide", 10, Method::kBerger, ReturnLeg::kFide}),
    [](const auto& row) { return row.param.name; });

}  // namespace
}  // namespace sferandi
