// What --squadra and the date options change in each format: one team's
// calendar is the same in the text, the CSV, the JSON and the iCalendar
// file, and the dates appear where each format puts them.

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <clocale>
#include <string>
#include <tuple>
#include <vector>

#include "CaseName.h"
#include "CsvReader.h"
#include "DateText.h"
#include "IcsReader.h"
#include "ReportReader.h"
#include "SeasonFixtures.h"

namespace {

using sferandi::Method;
using sferandi::ReportOptions;
using sferandi::ReturnLeg;
using sferandi::testing::Written;
using sferandi::outputs::OutputFormat;
using sferandi::season::SeasonDates;

// A match as every format can tell it: matchday, home, away.
using MatchRow = std::tuple<int, std::string, std::string>;

// Matchday n falls 7 x (n - 1) days after Sunday 10 January 2027, so the third is on the 24th. The
// dates written out in the tests below rest on this.
SeasonDates Weekly(std::size_t matchdays) {
    return sferandi::testing::WeeklyDates(QDate(2027, 1, 10), matchdays);
}

// Text that is not valid JSON gives an empty object, not an error. It shows up as failed
// expectations on the members read from it.
QJsonObject JsonObject(const std::string& json) {
    return QJsonDocument::fromJson(QByteArray::fromStdString(json)).object();
}

// The match must contain the separator, and the first one found divides it, so a home club's name
// may not contain " - " itself. The 3 is the separator's length.
std::pair<std::string, std::string> SplitMatch(const std::string& match) {
    const std::size_t dash = match.find(" - ");
    return {match.substr(0, dash), match.substr(dash + 3)};
}

// The form that the readers of all four formats reduce their input to, so that one comparison
// serves them all. Matches stay in the order of the file, and that order is compared too.
struct Seen {
    std::vector<MatchRow> matches;
    std::vector<int> restDays;  // matchdays on which the shown resting team rests
};

Seen FromText(const std::string& text, const std::vector<std::string>& names,
              const std::string& team) {
    Seen seen;
    for (const auto& matchday : sferandi::testing::CalendarFromReport(text, names).matchdays) {
        for (const auto& match : matchday.matches) {
            seen.matches.emplace_back(matchday.day, match.first, match.second);
        }
        // An empty optional equals no string, not even an empty one. A caller that wants only the
        // matches can therefore pass "" as the team.
        if (matchday.resting == team) {
            seen.restDays.push_back(matchday.day);
        }
    }
    return seen;
}

// Reads the CSV of one team only: a record there is either a match of that team or its rest. In
// the columns, 0 is the matchday, 3 and 4 are home and away, and 5 is the resting team.
Seen FromCsv(const std::string& csv, const std::string& team) {
    Seen seen;
    const auto records = sferandi::testing::ReadCsv(csv.substr(3));  // after the byte-order mark
    // Record 0 is the header, whose first field is no number and would make stoi throw.
    for (std::size_t i = 1; i < records.size(); ++i) {
        const auto& record = records[i];
        const int day = std::stoi(record.at(0));
        if (!record.at(3).empty()) {
            EXPECT_EQ(record.at(5), "") << "a match record of one team names no rest";
            seen.matches.emplace_back(day, record.at(3), record.at(4));
        } else if (record.at(5) == team) {
            seen.restDays.push_back(day);
        } else {
            // This reports the failure and goes on, so the remaining records are still read and
            // compared.
            ADD_FAILURE() << "a record with neither a match nor the team's rest";
        }
    }
    return seen;
}

// The team's own counts beside the championship's: its matches and rests
// over every leg, and the matchdays it plays or rests on.
struct OwnCounts {
    int matches = 0;
    int rests = 0;
    int matchdays = 0;
    friend bool operator==(const OwnCounts&, const OwnCounts&) = default;
};

// Returns the matches and rests, and fills counts with the totals that the file states about the
// team. The caller can then hold those totals against the matches actually listed.
Seen FromJson(const std::string& json, int teamIndex, OwnCounts& counts) {
    Seen seen;
    const QJsonObject root = JsonObject(json);
    const QJsonObject team = root["squadra"].toObject();
    EXPECT_EQ(team["indice"].toInt(), teamIndex);
    // The default of -1 tells a missing member from a true 0, which is the right number of rests
    // when the number of teams is even.
    counts = {team["numero_partite"].toInt(-1), team["numero_riposi"].toInt(-1),
              team["numero_giornate"].toInt(-1)};
    // One team's file sums up that team alone, so the summary has a single row.
    EXPECT_EQ(root["riepilogo"].toArray().size(), 1);
    EXPECT_EQ(root["riepilogo"].toArray()[0].toObject()["squadra"].toObject()["indice"].toInt(),
              teamIndex);
    for (const QJsonValue& matchday : root["giornate"].toArray()) {
        const int day = matchday["giornata"].toInt();
        for (const QJsonValue& match : matchday["partite"].toArray()) {
            seen.matches.emplace_back(day, match["casa"]["nome"].toString().toStdString(),
                                      match["trasferta"]["nome"].toString().toStdString());
        }
        // The key has to be looked for first: a missing index reads as 0, which would pass for a
        // rest of team 0.
        if (matchday.toObject().contains("riposa")) {
            EXPECT_EQ(matchday["riposa"]["indice"].toInt(), teamIndex);
            seen.restDays.push_back(day);
        }
    }
    return seen;
}

Seen FromIcs(const std::string& ics, const std::string& team) {
    Seen seen;
    for (const auto& event : sferandi::testing::ReadIcs(ics)) {
        // "Giornata 12 (ritorno)"
        const int day = std::stoi(event.description.substr(9));
        // Rests are taken out before the split, because their summary has no " - " to split at.
        if (event.summary == "Riposa: " + team) {
            // The ending " - Riposo" is nine characters long.
            EXPECT_EQ(event.description.substr(event.description.size() - 9), " - Riposo");
            seen.restDays.push_back(day);
            continue;
        }
        const auto [home, away] = SplitMatch(event.summary);
        seen.matches.emplace_back(day, home, away);
    }
    return seen;
}

using Shape = std::tuple<int, Method, ReturnLeg>;

class OneTeam : public ::testing::TestWithParam<Shape> {};

// The expected matches are filtered from the whole calendar's text, which is written with no team
// chosen. Each format's file for one team must then list the same matches in the same order.
TEST_P(OneTeam, EveryFormatKeepsTheSameMatchesAndRestsOfThatTeam) {
    const auto [teams, method, returnLeg] = GetParam();
    ReportOptions options;
    options.calendar.method = method;
    options.calendar.returnLeg = returnLeg;
    const std::vector<std::string> names = sferandi::testing::ClubNames(teams);
    const int legs = returnLeg == ReturnLeg::kNone ? 1 : 2;
    const SeasonDates dates = Weekly(sferandi::testing::MatchdayCount(teams, returnLeg));
    // This has to be written before the loop sets onlyTeam in the shared options; afterwards the
    // report would hold one team's matches only.
    const std::vector<MatchRow> all =
        FromText(Written(OutputFormat::kText, names, "X", options).text, names, "").matches;

    for (int team = 0; team < teams; ++team) {
        const std::string& name = names[static_cast<std::size_t>(team)];
        options.onlyTeam = team;
        std::vector<MatchRow> expected;
        for (const MatchRow& match : all) {
            if (std::get<1>(match) == name || std::get<2>(match) == name) {
                expected.push_back(match);
            }
        }
        // A team meets each of the others once a leg: with five teams and a return, 2 x 4 = 8
        // matches. This guards the reference itself, so a shape has to be one that its method
        // completes.
        ASSERT_EQ(expected.size(), static_cast<std::size_t>(legs * (teams - 1))) << name;

        const Seen text =
            FromText(Written(OutputFormat::kText, names, "X", options).text, names, name);
        const Seen csv = FromCsv(Written(OutputFormat::kCsv, names, "X", options).text, name);
        OwnCounts counts;
        const Seen json =
            FromJson(Written(OutputFormat::kJson, names, "X", options).text, team, counts);
        // Only the iCalendar file is given dates, since its events stand on days. The other three
        // are compared in their form without dates.
        const Seen ics =
            FromIcs(Written(OutputFormat::kIcs, names, "X", options, dates).text, name);
        EXPECT_EQ(text.matches, expected) << name;
        EXPECT_EQ(csv.matches, expected) << name;
        EXPECT_EQ(json.matches, expected) << name;
        EXPECT_EQ(ics.matches, expected) << name;

        // With an odd number of teams each one rests once a leg, so seven teams over two legs give
        // 2 rests; with an even number nobody rests. The other formats are then held to the days
        // found in the text.
        EXPECT_EQ(text.restDays.size(), static_cast<std::size_t>(teams % 2 == 0 ? 0 : legs)) << name;
        EXPECT_EQ(csv.restDays, text.restDays) << name;
        EXPECT_EQ(json.restDays, text.restDays) << name;
        EXPECT_EQ(ics.restDays, text.restDays) << name;
        // The team either plays or rests on each matchday, so its matchdays are those of the
        // championship: for five teams with a return, 8 matches and 2 rests make 10.
        EXPECT_EQ(counts, (OwnCounts{static_cast<int>(expected.size()),
                                     static_cast<int>(text.restDays.size()),
                                     static_cast<int>(dates.matchdays.size())}))
            << name;
    }
}

// The shapes mix odd and even numbers of teams, both methods and the three kinds of return leg.
INSTANTIATE_TEST_SUITE_P(Calendars, OneTeam,
                         ::testing::Values(Shape{2, Method::kClassic, ReturnLeg::kNone},
                                           Shape{5, Method::kClassic, ReturnLeg::kMirrored},
                                           Shape{8, Method::kClassic, ReturnLeg::kNone},
                                           Shape{7, Method::kBerger, ReturnLeg::kFide},
                                           Shape{12, Method::kBerger, ReturnLeg::kMirrored}));

struct ItalianDateCase {
    std::string name;
    QDate date;
    std::string text;
};

class ItalianDates : public ::testing::TestWithParam<ItalianDateCase> {};

// Qt's Italian names, whatever the program's default locale and the C
// library's locale are.
TEST_P(ItalianDates, NameTheWeekdayAndMonthInLowerCase) {
    const ItalianDateCase& c = GetParam();
    // A default-constructed QLocale takes the current default, so it must be made before the next
    // line changes that default.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    std::setlocale(LC_ALL, "C");
    // EXPECT and not ASSERT: after a mismatch the test still goes on to put the default locale
    // back, which later tests in the same program share.
    EXPECT_EQ(sferandi::outputs::ItalianDate(c.date), c.text);
    QLocale::setDefault(previous);
}

// The day has no leading zero, as in "1 agosto", and the accented letter of "martedì" must come
// out as UTF-8.
INSTANTIATE_TEST_SUITE_P(
    Dates, ItalianDates,
    ::testing::Values(
        ItalianDateCase{"Sunday", QDate(2027, 1, 10), "domenica 10 gennaio 2027"},
        ItalianDateCase{"LeapDay", QDate(2028, 2, 29), "marted\xC3\xAC 29 febbraio 2028"},
        ItalianDateCase{"FirstOfTheMonth", QDate(2027, 8, 1), "domenica 1 agosto 2027"},
        ItalianDateCase{"Saturday", QDate(2027, 12, 18), "sabato 18 dicembre 2027"}),
    sferandi::testing::CaseName());

struct MomentCase {
    std::string name;
    QDateTime moment;
    std::string italian;  // the printed "Compilato"
    std::string iso;      // the JSON's "generato"
};

class MomentWritten : public ::testing::TestWithParam<MomentCase> {};

// The same forms whatever the default and C library's locales are.
TEST_P(MomentWritten, InTheSameItalianAndIsoFormsInEveryLocale) {
    // Kept before the change so that the last line can restore it.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    std::setlocale(LC_ALL, "C");
    EXPECT_EQ(sferandi::outputs::ItalianDateTime(GetParam().moment), GetParam().italian);
    EXPECT_EQ(sferandi::outputs::IsoDateTime(GetParam().moment), GetParam().iso);
    QLocale::setDefault(previous);
}

// The Italian form drops the seconds without rounding: 00:28:59 is written 00:28. The ISO form
// keeps them and writes the offset in figures, +00:00 for UTC as well; 2 x 3600 + 1800 seconds
// behind gives -02:30.
INSTANTIATE_TEST_SUITE_P(
    Moments, MomentWritten,
    ::testing::Values(
        MomentCase{"JustAfterMidnightInRome",
                   QDateTime(QDate(2026, 12, 16), QTime(0, 28, 59), QTimeZone("Europe/Rome")),
                   "16 dicembre 2026, 00:28", "2026-12-16T00:28:59+01:00"},
        MomentCase{"Utc", QDateTime(QDate(2027, 8, 1), QTime(17, 5, 9), QTimeZone::utc()),
                   "1 agosto 2027, 17:05", "2027-08-01T17:05:09+00:00"},
        MomentCase{"HalfHourBehind",
                   QDateTime(QDate(2027, 1, 2), QTime(23, 0), QTimeZone(-(2 * 3600 + 1800))),
                   "2 gennaio 2027, 23:00", "2027-01-02T23:00:00-02:30"}),
    sferandi::testing::CaseName());

TEST(DatedLayout, TextCsvAndJsonOfThreeTeamsWithAKickOff) {
    const std::vector<std::string> names = {"Atalanta", "Bologna", "Cagliari"};
    SeasonDates dates = Weekly(3);
    dates.kickOff = QTime(15, 0);
    dates.zone = QTimeZone("Europe/Rome");

    const std::string text = Written(OutputFormat::kText, names, "X", {}, dates).text;
    // The date has a line of its own between the matchday's heading and its first match.
    EXPECT_NE(text.find("Giornata: 1\ndomenica 10 gennaio 2027, ore 15:00\nAtalanta - Bologna\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("Giornata: 3\ndomenica 24 gennaio 2027, ore 15:00\nBologna - Cagliari\n"),
              std::string::npos)
        << text;

    ReportOptions bologna;
    bologna.onlyTeam = 1;
    // The whole file is compared, which also fixes the byte-order mark, the header and the CR LF
    // line ends. On matchday 2 Bologna rests: match number, home and away are empty, but the date
    // and time are still given.
    EXPECT_EQ(Written(OutputFormat::kCsv, names, "X", bologna, dates).text,
              "\xEF\xBB\xBF"
              "Giornata,Girone,Partita,Casa,Trasferta,Riposa,Data,Ora\r\n"
              "1,andata,1,Atalanta,Bologna,,2027-01-10,15:00\r\n"
              "2,andata,,,,Bologna,2027-01-17,15:00\r\n"
              "3,andata,1,Bologna,Cagliari,,2027-01-24,15:00\r\n");

    const QJsonObject json = JsonObject(Written(OutputFormat::kJson, names, "X", {}, dates).text);
    EXPECT_EQ(json["fuso"].toString(), "Europe/Rome");
    const QJsonArray matchdays = json["giornate"].toArray();
    ASSERT_EQ(matchdays.size(), 3);
    EXPECT_EQ(matchdays[2]["data"].toString(), "2027-01-24");
    EXPECT_EQ(matchdays[2]["ora"].toString(), "15:00");
    // In January Rome is one hour ahead of UTC, hence +01:00.
    EXPECT_EQ(matchdays[2]["partite"][0]["inizio"].toString(), "2027-01-24T15:00:00+01:00");
}

// Each match's start carries the zone's offset on its own day: summer time
// begins between these two Sundays.
TEST(DatedLayout, EachMatchStartsWithTheOffsetOfItsDay) {
    ReportOptions options;
    options.calendar.returnLeg = ReturnLeg::kMirrored;
    SeasonDates dates = sferandi::testing::WeeklyDates(QDate(2027, 3, 21), 2);
    dates.kickOff = QTime(15, 30);
    dates.zone = QTimeZone("Europe/Rome");
    const QJsonArray matchdays =
        JsonObject(Written(OutputFormat::kJson, {"Casa", "Ospiti"}, "X", options, dates).text)
            ["giornate"].toArray();
    ASSERT_EQ(matchdays.size(), 2);
    // The local time stays 15:30 on both days and only the offset changes, from +01:00 to +02:00.
    EXPECT_EQ(matchdays[0]["partite"][0]["inizio"].toString(), "2027-03-21T15:30:00+01:00");
    EXPECT_EQ(matchdays[1]["partite"][0]["inizio"].toString(), "2027-03-28T15:30:00+02:00");
    // A zone with a half-hour offset behind UTC. Summer time has already begun there on 21 March
    // 2027, so the offset is -02:30 and not the winter's -03:30.
    dates.zone = QTimeZone("America/St_Johns");
    EXPECT_EQ(JsonObject(Written(OutputFormat::kJson, {"Casa", "Ospiti"}, "X", options, dates).text)
                  ["giornate"][0]["partite"][0]["inizio"].toString(),
              "2027-03-21T15:30:00-02:30");
}

TEST(DatedLayout, WholeDaysHaveAnEmptyTimeInCsvAndNoneInJson) {
    const std::vector<std::string> names = {"Atalanta", "Bologna"};
    const SeasonDates dates = Weekly(1);
    // Without a kick-off the time column stays in the header and is left empty in the record, so
    // the number of columns does not change.
    EXPECT_EQ(Written(OutputFormat::kCsv, names, "X", {}, dates).text,
              "\xEF\xBB\xBF"
              "Giornata,Girone,Partita,Casa,Trasferta,Riposa,Data,Ora\r\n"
              "1,andata,1,Atalanta,Bologna,,2027-01-10,\r\n");
    const QJsonObject json = JsonObject(Written(OutputFormat::kJson, names, "X", {}, dates).text);
    // The zone only matters to a time of day, so whole days carry neither "fuso" nor "ora", and
    // "inizio" is the bare date.
    EXPECT_FALSE(json.contains("fuso"));
    const QJsonObject matchday = json["giornate"].toArray()[0].toObject();
    EXPECT_EQ(matchday["data"].toString(), "2027-01-10");
    EXPECT_FALSE(matchday.contains("ora"));
    EXPECT_EQ(matchday["partite"][0]["inizio"].toString(), "2027-01-10");
    // Without dates, no start at all.
    EXPECT_FALSE(JsonObject(Written(OutputFormat::kJson, names, "X").text)["giornate"][0]
                     ["partite"][0].toObject().contains("inizio"));
}

}  // namespace
