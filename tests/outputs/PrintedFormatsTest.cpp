// The printable formats' parts that need no painting: the HTML text
// escaping, the split of the grid into parts, the Italian dates, and the
// HTML page read back with a strict XML reader and compared with the CSV of
// the same run.

#include <gtest/gtest.h>

#include <QLocale>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "SeasonFixtures.h"
#include "CaseName.h"
#include "CsvReader.h"
#include "HtmlReader.h"
#include "HtmlText.h"
#include "DateText.h"
#include "FixtureGrid.h"

namespace {

using sferandi::Method;
using sferandi::ReportOptions;
using sferandi::ReturnLeg;
using sferandi::outputs::AppendHtmlText;
using sferandi::outputs::BalancedSpans;
using sferandi::testing::Written;
using sferandi::outputs::MatchdaySpan;
using sferandi::outputs::OutputFormat;
using sferandi::season::SeasonDates;
using sferandi::testing::CalendarFromCsv;
using sferandi::testing::CalendarFromHtml;
using sferandi::testing::CalendarRecord;
using sferandi::testing::CaseName;
using sferandi::testing::HtmlCalendarRecord;

// ---------------------------------------------------------------------------
// Escaping.

struct EscapeCase {
    std::string name;
    std::string text;
    std::string expected;

    // GoogleTest finds this friend by argument-dependent lookup when it prints a parameter.
    // Without it a failing case would be shown as the raw bytes of the struct.
    friend void PrintTo(const EscapeCase& c, std::ostream* os) { *os << c.name; }
};

// A separate fixture type for each parameter type, because TEST_P reads its case through the
// fixture's GetParam.
class HtmlEscaping : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(HtmlEscaping, WritesTheTextAsCharactersOnly) {
    // The buffer starts with markup of its own, so the comparison also shows that the function
    // appends, and that it leaves what was already there unescaped.
    std::string out = "<p>";
    AppendHtmlText(out, GetParam().text);
    EXPECT_EQ(out, "<p>" + GetParam().expected);
}

// Escaping is done once per character of input, even where the text already looks like a
// reference: "&amp;" must come out as "&amp;amp;", or a reader would show something other than
// what was typed. Characters the page may not carry are replaced rather than dropped, so three bad
// characters give three replacement marks. The literals are split after some hex escapes because a
// following "b" would otherwise be read as another hex digit.
INSTANTIATE_TEST_SUITE_P(
    Text, HtmlEscaping,
    ::testing::Values(
        EscapeCase{"Markup", "<script>alert('x')</script>",
                   "&lt;script&gt;alert(&#39;x&#39;)&lt;/script&gt;"},
        EscapeCase{"AmpersandAndReference", "A & B &amp; &#60;", "A &amp; B &amp;amp; &amp;#60;"},
        EscapeCase{"Quotes", "\"Nord\" l'Aquila", "&quot;Nord&quot; l&#39;Aquila"},
        EscapeCase{"ControlsButTab", "a\x01" "b\x1F\x7F\tc", "a\xEF\xBF\xBD" "b\xEF\xBF\xBD\xEF\xBF\xBD\tc"},
        EscapeCase{"C1ControlsButNotNoBreakSpace", "\xC2\x85\xC2\x9F\xC2\xA0",
                   "\xEF\xBF\xBD\xEF\xBF\xBD\xC2\xA0"},
        EscapeCase{"NoncharactersButReplacement", "\xEF\xBF\xBE\xEF\xBF\xBF\xEF\xBF\xBD",
                   "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
        EscapeCase{"OtherScriptsAsTheyAre",
                   "Citt\xC3\xA0 \xCE\x91\xCE\xB8\xCE\xAE\xCE\xBD\xCE\xB1 \xD7\xA9 \xF0\x9F\x98\x80",
                   "Citt\xC3\xA0 \xCE\x91\xCE\xB8\xCE\xAE\xCE\xBD\xCE\xB1 \xD7\xA9 \xF0\x9F\x98\x80"}),
    CaseName{});

// ---------------------------------------------------------------------------
// The grid's parts.

struct SpanCase {
    std::string name;
    std::size_t matchdays;
    // The most matchdays one part may hold. Zero is accepted and gives the same result as one.
    std::size_t maxColumns;
    // The size of each part, in order; empty when there are no matchdays.
    std::vector<std::size_t> expectedCounts;

    friend void PrintTo(const SpanCase& c, std::ostream* os) { *os << c.name; }
};

class GridParts : public ::testing::TestWithParam<SpanCase> {};

TEST_P(GridParts, AreFewEvenAndCoverEveryMatchdayInOrder) {
    const SpanCase& c = GetParam();
    const std::vector<MatchdaySpan> spans = BalancedSpans(c.matchdays, c.maxColumns);
    std::vector<std::size_t> counts;
    // The first matchday not covered yet. Each span has to start exactly there, so a gap, an
    // overlap or a swapped pair fails at once. With 13 matchdays and 12 columns it goes 0, 7, 13.
    std::size_t next = 0;
    for (const MatchdaySpan& span : spans) {
        EXPECT_EQ(span.first, next);
        next = span.first + span.count;
        counts.push_back(span.count);
    }
    // Catches parts that stop short of the last matchday or run past it. With no matchdays the
    // loop does not run and both sides are 0.
    EXPECT_EQ(next, c.matchdays);
    EXPECT_EQ(counts, c.expectedCounts);
}

// The number of parts is the smallest that fits, and their sizes differ by one at most, the larger
// first. For 78 matchdays in 12 columns that is 7 parts; 78 is 7 times 11 plus 1, so the first
// part takes 12 and the others 11.
INSTANTIATE_TEST_SUITE_P(
    Matchdays, GridParts,
    ::testing::Values(SpanCase{"None", 0, 12, {}}, SpanCase{"OneFits", 3, 12, {3}},
                      SpanCase{"ExactlyFull", 12, 12, {12}},
                      SpanCase{"OneOverSplitsInHalves", 13, 12, {7, 6}},
                      SpanCase{"FortyTeamsBothLegs", 78, 12, {12, 11, 11, 11, 11, 11, 11}},
                      SpanCase{"NoRoomStillOnePerPart", 3, 0, {1, 1, 1}}),
    CaseName{});

// ---------------------------------------------------------------------------
// The HTML page read back.

std::vector<std::string> HostileNames(int count) {
    // Names that would open tags, comments or CDATA sections if written unescaped, or that mix
    // writing directions, quotes and a tab.
    static const std::vector<std::string> patterns = {
        "<script>alert(1)</script>",
        "Tom & Jerry &amp;",
        "\"Virgolette\" e 'apici'",
        "]]> <!-- --> <![CDATA[",
        "\xD7\x9E\xD7\x9B\xD7\x91\xD7\x99 \xD7\x97\xD7\x99\xD7\xA4\xD7\x94",  // Hebrew
        "\xD8\xA7\xD9\x84\xD8\xA3\xD9\x87\xD9\x84\xD9\x8A",                  // Arabic
        "\xCE\x95\xCE\xBB\xCE\xBB\xCE\xAC\xCE\xB4\xCE\xB1",                  // Greek
        "\xD0\x9C\xD0\xBE\xD1\x81\xD0\xBA\xD0\xB2\xD0\xB0",                  // Cyrillic
        "Back\\slash\ttab",
    };
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) {
        // The index keeps names distinct once the nine patterns repeat: teams 0 and 9 share a
        // pattern but end in "0" and "9". ExpectedGrid looks teams up by name, so duplicates would
        // merge two of them.
        names.push_back(patterns[static_cast<std::size_t>(i) % patterns.size()] + " " +
                        std::to_string(i));
    }
    return names;
}

// What the grid must show for each team, worked out from the CSV's
// calendar: "C n" or "T n" with the opponent's number, or "R".
std::vector<std::vector<std::string>> ExpectedGrid(const CalendarRecord& calendar,
                                                   const std::vector<std::string>& names) {
    // Numbers count from 1, as printed. Every name in the calendar must be in `names`: the lookup
    // below gives an unknown one 0, and 0 - 1 is no valid index.
    std::map<std::string, std::size_t> number;
    for (std::size_t i = 0; i < names.size(); ++i) {
        number[names[i]] = i + 1;
    }
    std::vector<std::vector<std::string>> grid(names.size());
    for (const auto& matchday : calendar.matchdays) {
        // Every team starts as resting and its match, if it has one, overwrites the cell, so the
        // matchday's resting field is not needed here.
        std::vector<std::string> cells(names.size(), "R");
        for (const auto& match : matchday.matches) {
            // One match fills two cells. If team 3 hosts team 1, row 3 gets "C 1" and row 1 gets
            // "T 3".
            cells[number[match.first] - 1] = "C " + std::to_string(number[match.second]);
            cells[number[match.second] - 1] = "T " + std::to_string(number[match.first]);
        }
        // Turns the matchday's column into one more cell on each team's row, so all rows stay
        // equally long.
        for (std::size_t team = 0; team < names.size(); ++team) {
            grid[team].push_back(cells[team]);
        }
    }
    return grid;
}

struct PageCase {
    std::string name;
    int teams;
    Method method;
    ReturnLeg returnLeg;
    // Counted from 0, unlike the printed numbers: 4 selects the team shown as "5.". Empty means
    // the whole calendar.
    std::optional<std::int32_t> onlyTeam = std::nullopt;

    friend void PrintTo(const PageCase& c, std::ostream* os) { *os << c.name; }
};

class HtmlPage : public ::testing::TestWithParam<PageCase> {};

TEST_P(HtmlPage, ReadsBackAsTheCsvCalendarWithItsGrid) {
    const PageCase& c = GetParam();
    const std::vector<std::string> names = HostileNames(c.teams);
    ReportOptions options;
    options.calendar.method = c.method;
    options.calendar.returnLeg = c.returnLeg;
    options.onlyTeam = c.onlyTeam;
    sferandi::season::Season season = sferandi::testing::SeasonOf(names, options);
    // Markup in the season's name, to check below that the title is escaped too.
    season.name = "<nome & co>";
    const std::string html =
        sferandi::outputs::CalendarOutput(OutputFormat::kHtml, season,
                                          sferandi::testing::ContextOf("X", options))
            .text;
    // The CSV reader takes the whole calendar only: narrowed to one team,
    // the CSV keeps each match's number in its matchday.
    ReportOptions whole = options;
    whole.onlyTeam.reset();
    CalendarRecord fromCsv = CalendarFromCsv(Written(OutputFormat::kCsv, names, "X", whole).text);
    const std::vector<std::vector<std::string>> wholeGrid = ExpectedGrid(fromCsv, names);
    if (c.onlyTeam) {
        const std::string& team = names[static_cast<std::size_t>(*c.onlyTeam)];
        // Narrows the full calendar by hand to what the page should show. Matchdays stay in place
        // even when they lose all their matches, as on the team's rest days.
        for (auto& matchday : fromCsv.matchdays) {
            std::erase_if(matchday.matches, [&team](const auto& match) {
                return match.first != team && match.second != team;
            });
            // A matchday where nobody rests also comes through here, since an empty optional
            // differs from any name; resetting it changes nothing.
            if (matchday.resting != team) {
                matchday.resting.reset();
            }
        }
    }

    const HtmlCalendarRecord page = CalendarFromHtml(html);
    EXPECT_EQ(page.calendar, fromCsv);
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(page.externalReferences.empty()) << page.externalReferences.front();
    EXPECT_TRUE(page.dates.empty());
    EXPECT_TRUE(html.starts_with("<!DOCTYPE html>\n"));
    EXPECT_NE(html.find("@media print"), std::string::npos);
    EXPECT_NE(html.find("<title>&lt;nome &amp; co&gt;</title>"), std::string::npos);
    EXPECT_NE(html.find("<dt>Compilato</dt><dd>15 dicembre 2026, 09:30</dd>"), std::string::npos);
    std::vector<std::vector<std::string>> grid = wholeGrid;
    std::vector<std::string> rows;
    for (std::size_t team = 0; team < names.size(); ++team) {
        rows.push_back(std::to_string(team + 1) + ". " + names[team]);
    }
    if (c.onlyTeam) {
        const auto team = static_cast<std::size_t>(*c.onlyTeam);
        // The single row keeps its label from the full list, so team index 4 stays "5." and is not
        // renumbered from 1. The opponents' numbers in its grid row follow the full list as well.
        rows = {rows[team]};
        grid = {grid[team]};
    }
    EXPECT_EQ(page.gridTeams, rows);
    EXPECT_EQ(page.grid, grid);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, HtmlPage,
    ::testing::Values(PageCase{"TwoTeams", 2, Method::kClassic, ReturnLeg::kNone},
                      PageCase{"OddCountRests", 7, Method::kClassic, ReturnLeg::kNone},
                      PageCase{"ClassicFailureEndsInErrore", 9, Method::kClassic, ReturnLeg::kNone},
                      PageCase{"BergerBothLegs", 20, Method::kBerger, ReturnLeg::kMirrored},
                      PageCase{"FortyTeamsFide", 40, Method::kBerger, ReturnLeg::kFide},
                      PageCase{"OneTeamWithItsRests", 9, Method::kBerger, ReturnLeg::kMirrored, 4}),
    CaseName{});

TEST(HtmlPageDates, EachMatchdayShowsItsDateAndTheTitleTheirSpan) {
    const std::vector<std::string> names = {"A", "B", "C"};
    SeasonDates dates;
    // The last gap is two weeks, so dates worked out by a weekly step from the first would not
    // match.
    dates.matchdays = {QDate(2027, 1, 10), QDate(2027, 1, 17), QDate(2027, 1, 31)};
    dates.kickOff = QTime(15, 0);
    dates.zone = QTimeZone("Europe/Rome");
    const std::string html = Written(OutputFormat::kHtml, names, "X", {}, dates).text;
    EXPECT_EQ(CalendarFromHtml(html).dates,
              (std::vector<std::string>{"domenica 10 gennaio 2027, ore 15:00",
                                        "domenica 17 gennaio 2027, ore 15:00",
                                        "domenica 31 gennaio 2027, ore 15:00"}));
    EXPECT_NE(html.find("da domenica 10 gennaio 2027 a domenica 31 gennaio 2027"),
              std::string::npos);
    EXPECT_NE(html.find("ore 15:00 (Europe/Rome)"), std::string::npos);

    // The zone stays set, but without a kick-off time the matchdays must show the date alone, with
    // no "ore" after it.
    dates.kickOff.reset();
    EXPECT_EQ(CalendarFromHtml(Written(OutputFormat::kHtml, names, "X", {}, dates).text).dates,
              (std::vector<std::string>{"domenica 10 gennaio 2027", "domenica 17 gennaio 2027",
                                        "domenica 31 gennaio 2027"}));
}

}  // namespace
