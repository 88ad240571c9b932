// The prints besides the calendar, read back with poppler: a page per club
// with its matches in order, and the poster of the whole calendar on one
// landscape sheet, refused when no sheet holds it in legible type.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "CaseName.h"
#include "DateText.h"
#include "PdfCalendar.h"
#include "PdfText.h"
#include "Plan.h"
#include "PrintStyle.h"
#include "SeasonFixtures.h"

namespace {

using sferandi::ReturnLeg;
using sferandi::outputs::IllegiblePrint;
using sferandi::outputs::Paper;
using sferandi::outputs::PdfCalendar;
using sferandi::outputs::PrintSheet;
using sferandi::outputs::RunContext;
using sferandi::testing::BergerSeason;
using sferandi::testing::CaseName;
using sferandi::testing::PdfPage;
using sferandi::testing::PdfPagesOf;
using sferandi::testing::PdfWord;

RunContext ContextFor(PrintSheet sheet, std::optional<Paper> paper = std::nullopt) {
    RunContext context = sferandi::testing::ContextOf("15/12/2026 10:30:00");
    context.print = {sheet, paper};
    return context;
}

// ---------------------------------------------------------------------------
// A page per club.

// The rows a club's sheet must show, as its page's lines read: "3 domenica
// 24 gennaio 2027 15:00 Casa Club 5", "4 Riposo", and after a match the
// ground of its home club, when it has one.
std::vector<std::string> ExpectedRows(const sferandi::season::Season& season, std::int32_t club) {
    std::vector<std::string> rows;
    for (const auto& matchday : season.matchdays) {
        std::string row = std::to_string(matchday.number);
        if (const QDate* date = season.DateOf(matchday.number)) {
            row += " " + sferandi::outputs::ItalianDate(*date);
            if (season.dates->kickOff) {
                row += " " + sferandi::outputs::ClockTime(*season.dates->kickOff);
            }
        }
        if (matchday.resting == club) {
            rows.push_back(row + " Riposo");
        }
        for (const auto& match : matchday.matches) {
            const std::string ground(match.Ground());
            const std::string where = ground.empty() ? "" : " " + ground;
            if (match.sides.home == club) {
                rows.push_back(row + " Casa " + season.Name(match.sides.away) + where);
            } else if (match.sides.away == club) {
                rows.push_back(row + " Trasferta " + season.Name(match.sides.home) + where);
            }
        }
    }
    return rows;
}

// The table's rows: the lines under its heading row that open with a
// matchday's number.
std::vector<std::string> PrintedRows(const PdfPage& page) {
    static const std::regex row(R"(\d+ .*)");
    const std::vector<std::string> lines = page.Lines();
    auto line = std::find_if(lines.begin(), lines.end(), [](const std::string& text) {
        return text.starts_with("Giornata ");
    });
    std::vector<std::string> rows;
    std::copy_if(line, lines.end(), std::back_inserter(rows),
                 [](const std::string& text) { return std::regex_match(text, row); });
    return rows;
}

struct ClubsCase {
    std::string name;
    int clubs;
    ReturnLeg returnLeg;
    bool dated;
    // Grounds of the clubs, by club; clubs past the list have none.
    std::vector<std::string> grounds = {};

    friend void PrintTo(const ClubsCase& c, std::ostream* os) { *os << c.name; }
};

class ClubSheets : public ::testing::TestWithParam<ClubsCase> {};

TEST_P(ClubSheets, OnePagePerClubInListOrderWithItsMatchesAndRests) {
    const ClubsCase& c = GetParam();
    sferandi::season::Season season = BergerSeason(c.clubs, c.returnLeg, c.dated);
    if (!c.grounds.empty()) {
        season.grounds = c.grounds;
        season.grounds.resize(static_cast<std::size_t>(c.clubs));
    }
    const std::vector<PdfPage> pages =
        PdfPagesOf(PdfCalendar(season, ContextFor(PrintSheet::kClubs)).text);
    ASSERT_EQ(pages.size(), static_cast<std::size_t>(c.clubs));
    for (std::int32_t club = 0; club < c.clubs; ++club) {
        const PdfPage& page = pages[static_cast<std::size_t>(club)];
        const std::vector<std::string> lines = page.Lines();
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.front(), "Calendario di " + season.Name(club));
        EXPECT_EQ(PrintedRows(page), ExpectedRows(season, club)) << season.Name(club);
        EXPECT_NEAR(page.width, 595.276, 1);  // A4, upright
    }
}

INSTANTIATE_TEST_SUITE_P(
    Printed, ClubSheets,
    ::testing::Values(ClubsCase{"SixClubsBothLegsDated", 6, ReturnLeg::kMirrored, true},
                      ClubsCase{"FiveClubsRestingUndated", 5, ReturnLeg::kNone, false},
                      ClubsCase{"SomeClubsWithGrounds",
                                6,
                                ReturnLeg::kNone,
                                true,
                                {"Stadio Comunale", "", "Campo sportivo di via Roma 2"}}),
    CaseName());

TEST(ClubSheet, OfTheOneClubShownOnly) {
    const sferandi::season::Season season = BergerSeason(8, ReturnLeg::kMirrored, true, 2);
    const std::vector<PdfPage> pages =
        PdfPagesOf(PdfCalendar(season, ContextFor(PrintSheet::kClubs)).text);
    ASSERT_EQ(pages.size(), 1U);
    EXPECT_EQ(pages[0].Lines().front(), "Calendario di Club 3");
    EXPECT_EQ(PrintedRows(pages[0]), ExpectedRows(season, 2));
}

// A league whose first club plays at home on Saturdays and has a long
// ground: each sheet names only its own club's home kick-off, and every
// date stays whole on its row, the ground's column wrapping instead.
TEST(ClubSheet, NamesItsOwnHomeKickOffOnlyAndKeepsEachDateOnOneLine) {
    sferandi::season::SeasonSpec asked;
    asked.teams = sferandi::testing::ClubNames(16);
    asked.teams[0] = "Polisportiva Sant'Angelo Lodigiano";
    asked.method = sferandi::Method::kBerger;
    asked.returnLeg = ReturnLeg::kMirrored;
    asked.start = QDate(2027, 9, 5);
    asked.kickOff = QTime(15, 30);
    asked.zone = "Europe/Rome";
    asked.homeKickOffs = {{0, *sferandi::season::ParseHomeDay("sabato"), QTime(17, 30)}};
    asked.grounds = {
        {0, "Centro sportivo comunale, via Giuseppe Garibaldi 12, Sant'Angelo Lodigiano"},
        {1, "Stadio Dall'Ara"}};
    const auto season = std::get<sferandi::season::Season>(sferandi::season::Plan(asked));
    const std::vector<PdfPage> pages =
        PdfPagesOf(PdfCalendar(season, ContextFor(PrintSheet::kClubs)).text);
    ASSERT_EQ(pages.size(), 16U);
    const auto text = [](const PdfPage& page) {
        std::string joined;
        for (const std::string& line : page.Lines()) {
            joined += line + "\n";
        }
        return joined;
    };
    EXPECT_NE(text(pages[0]).find("Orario di casa: sabato, ore 17:30 (Europe/Rome)"),
              std::string::npos)
        << text(pages[0]);
    // A date: weekday, day, month and year, on the row's own line.
    static const std::regex dated(R"(\d+ \S+ \d{1,2} \S+ \d{4} \d\d:\d\d .*)");
    for (std::size_t club = 0; club < pages.size(); ++club) {
        if (club > 0) {
            EXPECT_EQ(text(pages[club]).find("di casa"), std::string::npos) << text(pages[club]);
        }
        const std::vector<std::string> rows = PrintedRows(pages[club]);
        EXPECT_EQ(rows.size(), 30U) << season.Name(static_cast<std::int32_t>(club));
        for (const std::string& row : rows) {
            EXPECT_TRUE(std::regex_match(row, dated)) << row;
        }
    }
}

// Seventy-eight matchdays: the legs side by side, still on one page.
TEST(ClubSheet, OfTheLongestSeasonStaysOnOnePage) {
    const sferandi::season::Season season = BergerSeason(40, ReturnLeg::kFide, true, 39);
    const std::vector<PdfPage> pages =
        PdfPagesOf(PdfCalendar(season, ContextFor(PrintSheet::kClubs)).text);
    ASSERT_EQ(pages.size(), 1U);
    const auto venues = std::count_if(
        pages[0].words.begin(), pages[0].words.end(),
        [](const PdfWord& word) { return word.text == "Casa" || word.text == "Trasferta"; });
    EXPECT_EQ(venues, 78);
}

// A sheet shrunk to stay on one page is in the largest type that keeps it
// there: a quarter point more would push its last row over, so its table
// reaches close to the foot of the page (15 mm of margin and 8 mm of
// footer above the paper's edge). In two columns the legs stand side by
// side, each column kept whole, so the taller one may stop shorter.
struct ShrunkSheetCase {
    std::string name;
    int clubs;
    ReturnLeg returnLeg;
    double filled;  // the share of the page's body, at least

    friend void PrintTo(const ShrunkSheetCase& c, std::ostream* os) { *os << c.name; }
};

class ShrunkSheet : public ::testing::TestWithParam<ShrunkSheetCase> {};

TEST_P(ShrunkSheet, FillsItsPage) {
    const ShrunkSheetCase& c = GetParam();
    const sferandi::season::Season season = BergerSeason(c.clubs, c.returnLeg, true, 1);
    const std::vector<PdfPage> pages =
        PdfPagesOf(PdfCalendar(season, ContextFor(PrintSheet::kClubs)).text);
    ASSERT_EQ(pages.size(), 1U);
    const PdfPage& page = pages[0];
    const double top = 15 / 25.4 * 72;
    const double foot = page.height - 23 / 25.4 * 72;
    double lowest = 0;
    for (const PdfWord& word : page.words) {
        if (word.yMax < foot) {
            lowest = std::max(lowest, word.yMax);
        }
    }
    EXPECT_GT((lowest - top) / (foot - top), c.filled);
}

INSTANTIATE_TEST_SUITE_P(
    Printed, ShrunkSheet,
    ::testing::Values(ShrunkSheetCase{"TwentyClubsInOneColumn", 20, ReturnLeg::kMirrored, 0.95},
                      ShrunkSheetCase{"ThirtyClubsInTwoColumns", 30, ReturnLeg::kMirrored, 0.78},
                      ShrunkSheetCase{"FortyClubsInTwoColumns", 40, ReturnLeg::kFide, 0.78}),
    CaseName());

// ---------------------------------------------------------------------------
// The poster.

std::map<std::string, int> ExpectedMatches(const sferandi::season::Season& season) {
    std::map<std::string, int> matches;
    for (const auto& matchday : season.matchdays) {
        for (const auto& match : matchday.matches) {
            ++matches[season.Name(match.sides.home) + " - " + season.Name(match.sides.away)];
        }
    }
    return matches;
}

struct PosterCase {
    std::string name;
    int clubs;
    std::optional<Paper> paper;
    double width;  // in points: the sheet, lying down
    double height;

    friend void PrintTo(const PosterCase& c, std::ostream* os) { *os << c.name; }
};

class Poster : public ::testing::TestWithParam<PosterCase> {};

TEST_P(Poster, HoldsEveryMatchOnceOnOneLandscapeSheet) {
    const PosterCase& c = GetParam();
    const sferandi::season::Season season = BergerSeason(c.clubs, ReturnLeg::kMirrored, true);
    const std::string pdf = PdfCalendar(season, ContextFor(PrintSheet::kPoster, c.paper)).text;
    const std::vector<PdfPage> pages = PdfPagesOf(pdf);
    ASSERT_EQ(pages.size(), 1U);
    EXPECT_NEAR(pages[0].width, c.width, 1);
    EXPECT_NEAR(pages[0].height, c.height, 1);
    std::map<std::string, int> matches;
    for (const auto& page : sferandi::testing::PdfTextPages(pdf)) {
        for (const std::string& line : page) {
            if (line.find(" - ") != std::string::npos) {
                ++matches[line];
            }
        }
    }
    EXPECT_EQ(matches, ExpectedMatches(season));
}

INSTANTIATE_TEST_SUITE_P(
    Printed, Poster,
    ::testing::Values(PosterCase{"TwelveClubsOnA4", 12, std::nullopt, 841.89, 595.276},
                      PosterCase{"TwentyFourClubsOnA3WhenA4IsTooSmall", 24, std::nullopt,
                                 1190.55, 841.89},
                      PosterCase{"FourClubsOnTheA3AskedFor", 4, Paper::kA3, 1190.55, 841.89}),
    CaseName());

// The fewer the matches, the larger the type.
TEST(PosterType, IsTheLargestThatFits) {
    auto matchWordHeight = [](int clubs) {
        const sferandi::season::Season season = BergerSeason(clubs, ReturnLeg::kMirrored, true);
        const std::vector<PdfPage> pages =
            PdfPagesOf(PdfCalendar(season, ContextFor(PrintSheet::kPoster, Paper::kA4)).text);
        const auto separator = std::find_if(pages.at(0).words.begin(), pages[0].words.end(),
                                            [](const PdfWord& word) { return word.text == "-"; });
        const std::vector<PdfWord> line = pages[0].LineOf(*separator);
        return line.front().yMax - line.front().yMin;
    };
    const double four = matchWordHeight(4);
    const double ten = matchWordHeight(10);
    EXPECT_GT(four, 1.5 * ten);
    EXPECT_GT(ten, sferandi::outputs::kMinLegiblePoints);
}

struct RefusedPosterCase {
    std::string name;
    int clubs;
    std::optional<Paper> paper;
    std::string message;

    friend void PrintTo(const RefusedPosterCase& c, std::ostream* os) { *os << c.name; }
};

class PosterRefused : public ::testing::TestWithParam<RefusedPosterCase> {};

TEST_P(PosterRefused, SaysWhyInItalian) {
    const RefusedPosterCase& c = GetParam();
    const sferandi::season::Season season = BergerSeason(c.clubs, ReturnLeg::kMirrored, true);
    try {
        static_cast<void>(PdfCalendar(season, ContextFor(PrintSheet::kPoster, c.paper)));
        ADD_FAILURE() << "the poster was printed";
    } catch (const IllegiblePrint& refusal) {
        EXPECT_EQ(refusal.what(), c.message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Printed, PosterRefused,
    ::testing::Values(
        RefusedPosterCase{"TwentyFourClubsOnA4", 24, Paper::kA4,
                          "Il manifesto non si può stampare leggibile: le 46 giornate non stanno "
                          "su un foglio A4 con caratteri di almeno 6 punti. Provare --carta A3, "
                          "oppure --stampa calendario."},
        RefusedPosterCase{"FortyClubsBothLegs", 40, std::nullopt,
                          "Il manifesto non si può stampare leggibile: le 78 giornate non stanno "
                          "su un foglio A4 né su uno A3 con caratteri di almeno 6 punti. Usare "
                          "--stampa calendario o --stampa squadre."}),
    CaseName());

}  // namespace
