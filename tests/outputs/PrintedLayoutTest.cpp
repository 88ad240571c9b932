// Where the printed calendar puts things on its pages, read back with the
// box of every word: a match drawn home team first whatever the names'
// direction, long names wrapped between words under a hanging indent, no
// part of the grid opening at a page's foot with a single row, one club's
// calendar on one page, and the header of a calendar that ends in ERRORE.

#include <gtest/gtest.h>

#include <QString>
#include <algorithm>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "CalendarOutput.h"
#include "CaseName.h"
#include "PdfCalendar.h"
#include "PdfText.h"
#include "SeasonFixtures.h"

namespace {

using sferandi::ReturnLeg;
using sferandi::outputs::PdfCalendar;
using sferandi::testing::CaseName;
using sferandi::testing::ClubNames;
using sferandi::testing::ContextOf;
using sferandi::testing::PdfPage;
using sferandi::testing::PdfPagesOf;
using sferandi::testing::PdfWord;
using sferandi::testing::SeasonOf;

const sferandi::outputs::RunContext kContext = ContextOf("15/12/2026 10:30:00");

// The letters of a word, however poppler gives them: in logical or visual
// order, Arabic in its presentation forms or not.
std::u32string Letters(const std::string& word) {
    std::u32string letters =
        QString::fromStdString(word).normalized(QString::NormalizationForm_KC).toStdU32String();
    std::erase(letters, U' ');
    std::sort(letters.begin(), letters.end());
    return letters;
}

std::vector<PdfPage> PagesOf(const std::vector<std::string>& teams) {
    return PdfPagesOf(PdfCalendar(SeasonOf(teams), kContext).text);
}

// ---------------------------------------------------------------------------
// "Casa - Trasferta" from left to right.

struct DirectionCase {
    std::string name;
    std::string home;  // no letter in common
    std::string away;

    friend void PrintTo(const DirectionCase& c, std::ostream* os) { *os << c.name; }
};

class MatchDrawn : public ::testing::TestWithParam<DirectionCase> {};

// With two teams there is one match: the letters left of its separator
// are the home team's, those right of it the away team's (poppler may give
// a right-to-left name letter by letter).
TEST_P(MatchDrawn, HomeTeamLeftOfTheSeparatorAwayTeamRightOfIt) {
    const DirectionCase& c = GetParam();
    const std::vector<PdfPage> pages = PagesOf({c.home, c.away});
    ASSERT_FALSE(pages.empty());
    const auto separator = std::find_if(pages[0].words.begin(), pages[0].words.end(),
                                        [](const PdfWord& word) { return word.text == "-"; });
    ASSERT_NE(separator, pages[0].words.end());
    std::string left;
    std::string right;
    for (const PdfWord& word : pages[0].LineOf(*separator)) {
        if (word.xMax <= separator->xMin) {
            left += word.text;
        } else if (word.xMin >= separator->xMax) {
            right += word.text;
        }
    }
    EXPECT_EQ(Letters(left), Letters(c.home)) << left;
    EXPECT_EQ(Letters(right), Letters(c.away)) << right;
}

INSTANTIATE_TEST_SUITE_P(
    Printed, MatchDrawn,
    ::testing::Values(
        DirectionCase{"TwoHebrewNames", "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D",
                      "\xD7\x97\xD7\x99\xD7\xA4\xD7\x94"},
        DirectionCase{"TwoArabicNames", "\xD8\xA8\xD9\x8A\xD8\xAA", "\xD9\x82\xD9\x84\xD9\x85"},
        DirectionCase{"HebrewAtHomeLatinAway", "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D", "Bologna"},
        DirectionCase{"LatinAtHomeArabicAway", "Bologna", "\xD9\x82\xD9\x84\xD9\x85"},
        DirectionCase{"HebrewAtHomeArabicAway", "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D",
                      "\xD9\x82\xD9\x84\xD9\x85"},
        DirectionCase{"WordsAndDigits",
                      "\xD7\x9E\xD7\x9B\xD7\x91\xD7\x99 \xD7\x97\xD7\x99\xD7\xA4\xD7\x94",
                      "\xD8\xA7\xD9\x84\xD8\xA3\xD9\x87\xD9\x84\xD9\x8A 1907"}),
    CaseName());

// ---------------------------------------------------------------------------
// Long names.

struct WrapCase {
    std::string name;
    std::string home;
    std::string away;

    friend void PrintTo(const WrapCase& c, std::ostream* os) { *os << c.name; }
};

class LongNames : public ::testing::TestWithParam<WrapCase> {};

std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream stream(text);
    for (std::string word; stream >> word;) {
        words.push_back(word);
    }
    return words;
}

// Every word of both names, wherever the page prints them (teams, match,
// grid), is printed whole (a word cut in two would be missing); the match's lines after the first
// start further right than the first.
TEST_P(LongNames, WrapBetweenWordsUnderAHangingIndent) {
    const WrapCase& c = GetParam();
    const std::vector<PdfPage> pages = PagesOf({c.home, c.away});
    ASSERT_FALSE(pages.empty());
    const PdfPage& page = pages[0];
    std::vector<std::string> printed;
    for (const PdfWord& word : page.words) {
        printed.push_back(word.text);
    }
    // In the list of teams, in the match and in the grid.
    std::vector<std::string> expected;
    for (const std::string& name : {c.home, c.away}) {
        for (const std::string& word : Words(name)) {
            expected.insert(expected.end(), 3, word);
        }
    }
    for (const std::string& word : expected) {
        EXPECT_GE(std::count(printed.begin(), printed.end(), word),
                  std::count(expected.begin(), expected.end(), word))
            << word;
    }

    // The match's lines: between its matchday's heading and the grid's title.
    auto top = [&page](const std::string& text) {
        const auto found = std::find_if(page.words.begin(), page.words.end(),
                                        [&text](const PdfWord& word) { return word.text == text; });
        return found == page.words.end() ? -1.0 : found->yMin;
    };
    const double first = top("Giornata") + 1;
    const double last = top("Tabella") - 1;
    ASSERT_GT(last, first);
    std::vector<std::vector<PdfWord>> lines;
    for (const PdfWord& word : page.words) {
        if (word.yMin > first && word.yMin < last && word.xMin < page.width / 2 &&
            (lines.empty() || word.yMin > lines.back().front().yMin + 1)) {
            lines.push_back(page.LineOf(word));
        }
    }
    ASSERT_GE(lines.size(), 2U) << "the match should need more than one line";
    const double start = lines.front().front().xMin;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        EXPECT_GT(lines[i].front().xMin, start + 5) << "line " << i + 1 << " of the match";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Printed, LongNames,
    ::testing::Values(
        WrapCase{"LongHomeName",
                 "Polisportiva Dilettantistica Giovanile Sant'Ambrogio di Valpolicella",
                 "Unione Sportiva Calcio Reggiana"},
        WrapCase{"BothLong", "Associazione Calcio Dilettantistica Virtus Castelfranco Emilia",
                 "Polisportiva Comunale Sampierdarenese Valpolcevera Rivarolese"},
        WrapCase{"AwayNameStartsNearTheEdge",
                 "Unione Sportiva Dilettantistica Atletico San Michele Extra",
                 "Associazione Sportiva Dilettantistica Castelnuovo"}),
    CaseName());

// A word wider than a line is cut, but nothing reaches past the margin.
TEST(LongNames, AWordWiderThanALineStaysInsideThePage) {
    const std::string word =
        "Supercalifragilistichespiralidosamentissimissimissimamenteestrasuperlunghissimo";
    const std::vector<PdfPage> pages = PagesOf({word, "Atalanta", "Bologna"});
    ASSERT_FALSE(pages.empty());
    for (const PdfWord& printed : pages[0].words) {
        EXPECT_LT(printed.xMax, pages[0].width - 40) << printed.text;
    }
}

// ---------------------------------------------------------------------------
// The grid's parts across pages.

struct GridCase {
    std::string name;
    int clubs;
    ReturnLeg returnLeg;
    bool dated;

    friend void PrintTo(const GridCase& c, std::ostream* os) { *os << c.name; }
};

class GridParts : public ::testing::TestWithParam<GridCase> {};

// Under every heading row of the grid ("Squadra" at the left margin) stand
// at least two rows ("12. Club 12") on the same page.
TEST_P(GridParts, NeverOpenWithASingleRowUnderTheHeading) {
    const GridCase& c = GetParam();
    const std::vector<PdfPage> pages = PdfPagesOf(
        PdfCalendar(sferandi::testing::BergerSeason(c.clubs, c.returnLeg, c.dated), kContext).text);
    static const std::regex rowNumber(R"(\d+\.)");
    int headings = 0;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        const PdfPage& page = pages[p];
        double left = page.width;
        for (const PdfWord& word : page.words) {
            left = std::min(left, word.xMin);
        }
        std::vector<double> heads;
        std::vector<double> rows;
        for (const PdfWord& word : page.words) {
            if (word.xMin < left + 5 && word.text == "Squadra") {
                heads.push_back(word.yMin);
            } else if (word.xMin < left + 5 && std::regex_match(word.text, rowNumber)) {
                rows.push_back(word.yMin);
            }
        }
        std::sort(heads.begin(), heads.end());
        for (std::size_t h = 0; h < heads.size(); ++h) {
            const double next = h + 1 < heads.size() ? heads[h + 1] : page.height;
            const auto under = std::count_if(rows.begin(), rows.end(),
                                             [&](double y) { return y > heads[h] && y < next; });
            EXPECT_GE(under, 2) << "page " << p + 1;
            ++headings;
        }
    }
    EXPECT_GT(headings, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Printed, GridParts,
    ::testing::Values(GridCase{"NineteenClubsBothLegs", 19, ReturnLeg::kMirrored, false},
                      GridCase{"FortyClubsBothLegsDated", 40, ReturnLeg::kMirrored, true}),
    CaseName());

// ---------------------------------------------------------------------------
// One club's calendar.

struct OneClubCase {
    std::string name;
    int clubs;
    ReturnLeg returnLeg;
    bool dated;

    friend void PrintTo(const OneClubCase& c, std::ostream* os) { *os << c.name; }
};

class OneClub : public ::testing::TestWithParam<OneClubCase> {};

TEST_P(OneClub, FitsOnOnePage) {
    const OneClubCase& c = GetParam();
    const sferandi::season::Season season =
        sferandi::testing::BergerSeason(c.clubs, c.returnLeg, c.dated, 6);
    EXPECT_EQ(PdfPagesOf(PdfCalendar(season, kContext).text).size(), 1U);
}

INSTANTIATE_TEST_SUITE_P(
    Printed, OneClub,
    ::testing::Values(OneClubCase{"ThirtyMatches", 31, ReturnLeg::kNone, false},
                      OneClubCase{"TwentyClubsBothLegsDated", 20, ReturnLeg::kMirrored, true}),
    CaseName());

// ---------------------------------------------------------------------------
// A calendar that ends in ERRORE.

// Twenty clubs by the classic method: three matchdays of nineteen, dated
// weekly from 10 January 2027, so the nineteenth would be 16 May.
TEST(IncompleteCalendar, HeadersSayHowManyMatchdaysItHasAndTheirDatesOnly) {
    const sferandi::season::Season season =
        SeasonOf(ClubNames(20), {}, sferandi::testing::WeeklyDates(QDate(2027, 1, 10), 19));
    ASSERT_FALSE(season.Complete());
    const std::string notice = "Calendario incompleto: 3 giornate su 19";
    const std::string span = "da domenica 10 gennaio 2027 a domenica 24 gennaio 2027";

    const std::string pdf = sferandi::testing::PdfTextOf(PdfCalendar(season, kContext).text);
    EXPECT_NE(pdf.find("\n" + notice + "\n"), std::string::npos) << pdf.substr(0, 400);
    EXPECT_NE(pdf.find(span), std::string::npos);
    EXPECT_EQ(pdf.find("16 maggio"), std::string::npos);

    const std::string html =
        sferandi::outputs::CalendarOutput(sferandi::outputs::OutputFormat::kHtml, season, kContext)
            .text;
    EXPECT_NE(html.find("<p><strong>" + notice + "</strong></p>"), std::string::npos);
    EXPECT_NE(html.find("<dd>" + span + "</dd>"), std::string::npos);
    EXPECT_EQ(html.find("16 maggio"), std::string::npos);
}

}  // namespace
