// Which club drew which number, in every format that shows it: the HTML
// grid (the PDF's cells and names come from the same texts), the JSON's
// "numeri" and the record of the draw. Each is held to the Berger table
// itself: on its first matchday, as published, number k meets number
// M + 1 - k (M the count of teams made even), so the numbers shown must
// pair that way with the matches played.

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <map>
#include <string>
#include <vector>

#include "CalendarOutput.h"
#include "CaseName.h"
#include "DrawRecord.h"
#include "HtmlReader.h"
#include "Plan.h"
#include "SeasonFixtures.h"

namespace {

using sferandi::Method;
using sferandi::ReturnLeg;
using sferandi::outputs::CalendarOutput;
using sferandi::outputs::OutputFormat;
using sferandi::testing::CaseName;

struct DrawCase {
    std::string name;
    int teams;
    ReturnLeg returnLeg;
    std::uint64_t seed;
    // A club that must hold number 1, which the draw then works around.
    std::optional<std::int32_t> firstNumber = std::nullopt;

    friend void PrintTo(const DrawCase& c, std::ostream* os) { *os << c.name; }
};

sferandi::season::Season Drawn(const DrawCase& c) {
    sferandi::season::SeasonSpec asked;
    asked.teams = sferandi::testing::ClubNames(c.teams);
    asked.method = Method::kBerger;
    asked.returnLeg = c.returnLeg;
    asked.draw = true;
    asked.seed = c.seed;
    if (c.firstNumber) {
        asked.constraints.push_back(
            {sferandi::season::SeasonConstraint::Kind::kNumber, *c.firstNumber, 1, {}});
    }
    auto plan = sferandi::season::Plan(asked);
    return std::get<sferandi::season::Season>(std::move(plan));
}

// "7. Club 3" read as club name -> 7.
std::map<std::string, int> NumbersOfLines(const std::vector<std::string>& lines) {
    std::map<std::string, int> numbers;
    for (const std::string& line : lines) {
        const std::size_t dot = line.find(". ");
        numbers[line.substr(dot + 2)] = std::stoi(line.substr(0, dot));
    }
    return numbers;
}

class DrawNumbers : public ::testing::TestWithParam<DrawCase> {
protected:
    void SetUp() override {
        season_ = Drawn(GetParam());
        // The pairing of the first matchday holds for the table as published.
        ASSERT_FALSE(season_.calendar.numbering.roundsReversed);
        even_ = GetParam().teams + GetParam().teams % 2;
    }

    // Every match of the first matchday pairs k with M + 1 - k, and with an
    // odd count number 1 rests (it meets the dummy number M).
    void ExpectBergerFirstRound(const std::map<std::string, int>& numbers) const {
        ASSERT_EQ(numbers.size(), static_cast<std::size_t>(GetParam().teams));
        std::vector<bool> seen(static_cast<std::size_t>(even_) + 1, false);
        for (const auto& [name, number] : numbers) {
            ASSERT_GE(number, 1);
            ASSERT_LE(number, GetParam().teams);
            EXPECT_FALSE(seen[static_cast<std::size_t>(number)]) << "number " << number << " twice";
            seen[static_cast<std::size_t>(number)] = true;
        }
        const auto& first = season_.matchdays.front();
        for (const auto& match : first.matches) {
            EXPECT_EQ(numbers.at(season_.Name(match.sides.home)) +
                          numbers.at(season_.Name(match.sides.away)),
                      even_ + 1)
                << season_.Name(match.sides.home) << " - " << season_.Name(match.sides.away);
        }
        if (first.resting != sferandi::kNoTeam) {
            EXPECT_EQ(numbers.at(season_.Name(first.resting)), 1);
        }
    }

    sferandi::season::Season season_;
    int even_ = 0;
};

TEST_P(DrawNumbers, TheGridNamesEachClubAndOpponentByItsDrawnNumber) {
    const auto page = sferandi::testing::CalendarFromHtml(
        CalendarOutput(OutputFormat::kHtml, season_, sferandi::testing::ContextOf("X")).text);
    const std::map<std::string, int> numbers = NumbersOfLines(page.gridTeams);
    ExpectBergerFirstRound(numbers);
    // Each cell names the opponent the calendar gives, by that number.
    std::map<int, std::string> byNumber;
    for (const auto& [name, number] : numbers) {
        byNumber[number] = name;
    }
    for (std::size_t row = 0; row < page.gridTeams.size(); ++row) {
        const std::string team = page.gridTeams[row].substr(page.gridTeams[row].find(". ") + 2);
        for (std::size_t day = 0; day < season_.matchdays.size(); ++day) {
            const std::string& cell = page.grid[row][day];
            bool found = cell == "R";
            for (const auto& match : season_.matchdays[day].matches) {
                const std::string home = season_.Name(match.sides.home);
                const std::string away = season_.Name(match.sides.away);
                if (home == team || away == team) {
                    const bool atHome = home == team;
                    const std::string opponent = atHome ? away : home;
                    EXPECT_EQ(cell, (atHome ? "C " : "T ") + std::to_string(numbers.at(opponent)))
                        << team << ", matchday " << day + 1;
                    found = true;
                }
            }
            EXPECT_TRUE(found) << team << ", matchday " << day + 1 << ": " << cell;
        }
    }
}

TEST_P(DrawNumbers, TheJsonGivesEachClubItsDrawnNumberInListOrder) {
    const std::string json =
        CalendarOutput(OutputFormat::kJson, season_, sferandi::testing::ContextOf("X")).text;
    const QJsonObject root = QJsonDocument::fromJson(QByteArray::fromStdString(json)).object();
    const QJsonArray names = root.value(QStringLiteral("squadre")).toArray();
    const QJsonArray drawn = root.value(QStringLiteral("numeri")).toArray();
    ASSERT_EQ(drawn.size(), names.size());
    std::map<std::string, int> numbers;
    for (qsizetype i = 0; i < names.size(); ++i) {
        ASSERT_TRUE(drawn.at(i).isDouble());
        numbers[names.at(i).toString().toStdString()] = drawn.at(i).toInt();
    }
    ExpectBergerFirstRound(numbers);
}

TEST_P(DrawNumbers, TheRecordListsTheClubsInTheOrderOfTheirNumbersWithTheSeed) {
    const std::string text =
        sferandi::outputs::DrawRecordText(season_, sferandi::testing::ContextOf("X"));
    EXPECT_TRUE(text.starts_with("Verbale del sorteggio\n\n"));
    EXPECT_NE(text.find("\nData e ora: 15 dicembre 2026, 09:30\n"), std::string::npos);
    EXPECT_NE(text.find("\nSeme: " + std::to_string(GetParam().seed) + "\n"), std::string::npos);
    EXPECT_NE(text.find("--sorteggio=" + std::to_string(GetParam().seed)), std::string::npos);
    const std::string heading = "\nNumeri sorteggiati:\n";
    const std::size_t list = text.find(heading);
    ASSERT_NE(list, std::string::npos);
    std::vector<std::string> lines;
    for (std::size_t at = list + heading.size(); at < text.size();) {
        const std::size_t end = text.find('\n', at);
        lines.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_TRUE(lines[i].starts_with(std::to_string(i + 1) + ". ")) << lines[i];
    }
    ExpectBergerFirstRound(NumbersOfLines(lines));
}

INSTANTIATE_TEST_SUITE_P(
    Draws, DrawNumbers,
    ::testing::Values(DrawCase{"SixClubs", 6, ReturnLeg::kNone, 20261215},
                      DrawCase{"SevenClubsOneRests", 7, ReturnLeg::kMirrored, 42},
                      DrawCase{"SixteenClubsFide", 16, ReturnLeg::kFide, 18446744073709551615ULL},
                      DrawCase{"FirstNumberFixed", 9, ReturnLeg::kNone, 7, 8}),
    CaseName{});

}  // namespace
