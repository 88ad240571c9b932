// The three outputs of one run carry the same calendar: the CSV and the
// JSON are read back with their own readers and compared with the text
// report of the same names and stamp.

#include <gtest/gtest.h>

#include <numeric>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "CalendarByNames.h"
#include "SeasonFixtures.h"
#include "CalendarReport.h"
#include "CalendarRules.h"
#include "CsvReader.h"
#include "JsonReader.h"
#include "ReportFromRecord.h"

namespace {

using sferandi::Method;
using sferandi::ReportOptions;
using sferandi::ReturnLeg;
using sferandi::TeamCountError;
using sferandi::testing::Written;
using sferandi::outputs::CalendarText;
using sferandi::outputs::OutputFormat;
using sferandi::testing::BrokenRules;
using sferandi::testing::CalendarFromCsv;
using sferandi::testing::CalendarFromJson;
using sferandi::testing::CalendarRecord;
using sferandi::testing::JsonCalendarRecord;
using sferandi::testing::IndexedCalendar;
using sferandi::testing::MatchdayRecord;
using sferandi::testing::RecordedCalendar;
using sferandi::testing::ReportFromRecord;

// Quotes and a backslash, which JSON must escape, and a multi-byte character at the end, so a
// stamp that is damaged on its way into the text report shows up.
constexpr std::string_view kStamp = "15/12/2026 \"17:05\" \\ \xE2\x80\xA8";

// Names that need quoting in CSV, escaping in JSON, or are not Latin;
// numbered so that no two are equal and a swapped team shows.
std::vector<std::string> AwkwardNames(int count) {
    // Two of the literals are split in the middle because a hex escape takes in every hex digit
    // that follows: joined up, the C of "Citt" or the B of "Bom" would become part of the escape.
    static const std::vector<std::string> patterns = {
        "Squadra, \"Nord\" ",
        "Sud; Est ",
        "\xC2\xA0" "Citt\xC3\xA0 ",
        "\xE6\x9D\xB1\xE4\xBA\xAC ",
        "\xE2\x9A\xBD \xF0\x9F\x98\x80 ",
        "Back\\slash\ttab ",
        "Ctrl\x01\x1F\x7F ",
        "L'Aquila ",
        "\xEF\xBB\xBF" "Bom ",
    };
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) {
        // Patterns repeat after nine names, so the index is what keeps names apart: 0 and 9 share
        // the first pattern but end in "0" and "9".
        names.push_back(patterns[static_cast<std::size_t>(i) % patterns.size()] +
                        std::to_string(i));
    }
    return names;
}

std::size_t MatchesIn(const CalendarRecord& calendar) {
    // The type of the starting value is the type of the sum, hence size_t{0} and not a plain 0. A
    // calendar without matchdays gives 0.
    return std::accumulate(calendar.matchdays.begin(), calendar.matchdays.end(), std::size_t{0},
                           [](std::size_t sum, const MatchdayRecord& matchday) {
                               return sum + matchday.matches.size();
                           });
}

// A team count, a method and a return leg.
using CalendarShape = std::tuple<int, Method, ReturnLeg>;

class FormatsAgree : public ::testing::TestWithParam<CalendarShape> {};

// The JSON record is the hub of the comparison: the text report is rebuilt from it and the CSV
// calendar is compared with it, so text and CSV agree through it without being compared directly.
TEST_P(FormatsAgree, CsvAndJsonCarryTheCalendarOfTheTextReport) {
    const auto [count, method, returnLeg] = GetParam();
    const std::vector<std::string> names = AwkwardNames(count);
    ReportOptions options;
    options.calendar.method = method;
    options.calendar.returnLeg = returnLeg;
    // Each format is a run of its own, so the comparisons below also rely on equal names, stamp
    // and options giving the same calendar every time.
    const CalendarText textRun = Written(OutputFormat::kText, names, kStamp, options);
    const CalendarText csvRun = Written(OutputFormat::kCsv, names, kStamp, options);
    const CalendarText jsonRun = Written(OutputFormat::kJson, names, kStamp, options);
    const std::string& text = textRun.text;
    const std::string& csv = csvRun.text;
    const std::string& json = jsonRun.text;

    // Declared outside the try block because the checks after it need both records. A reader that
    // throws ends the test there, since FAIL returns from the function, and no check runs on a
    // half-filled record.
    JsonCalendarRecord fromJson;
    CalendarRecord fromCsv;
    try {
        fromJson = CalendarFromJson(json);
        fromCsv = CalendarFromCsv(csv);
    } catch (const std::runtime_error& error) {
        FAIL() << error.what();
    }

    // The moment in the JSON is not taken from the stamp, which says 17:05: no moment is passed to
    // Written here, so this is the one it supplies by default.
    EXPECT_EQ(fromJson.generated, "2026-12-15T09:30:00+00:00");
    EXPECT_EQ(fromJson.names, names);
    EXPECT_EQ(text, ReportFromRecord(fromJson, kStamp));
    EXPECT_EQ(fromCsv, fromJson.calendar);

    // The calendar asked for, valid by the test kit's rules: every match
    // present, all of them when it completes.
    const RecordedCalendar calendar = IndexedCalendar(fromJson);
    // Comparing with an empty list, rather than asking whether the list is empty, makes a failure
    // print the rules that were broken.
    EXPECT_EQ(BrokenRules(calendar), std::vector<std::string>{});
    EXPECT_EQ(calendar.plan.method, method);
    EXPECT_EQ(calendar.plan.returnLeg, returnLeg);
    // The integer division is intended: with nine teams it gives 4 matches, and the ninth team
    // rests.
    EXPECT_EQ(fromJson.matchesPerMatchday, count / 2);

    // The summary counts every match once for each side.
    int homeMatches = 0;
    int awayMatches = 0;
    for (const auto& team : fromJson.summary) {
        homeMatches += team.home;
        awayMatches += team.away;
    }
    // One match adds one to the home total and one to the away total, so each must equal the
    // number of matches. The matches are counted from the matchdays present, so this also holds
    // for a run that stopped early.
    EXPECT_EQ(static_cast<std::size_t>(homeMatches), MatchesIn(fromJson.calendar));
    EXPECT_EQ(homeMatches, awayMatches);

    // Each format says whether the run completed, as its text shows.
    const bool complete = !fromJson.calendar.failedDay.has_value();
    EXPECT_EQ(textRun.complete, complete);
    EXPECT_EQ(csvRun.complete, complete);
    EXPECT_EQ(jsonRun.complete, complete);
}

// GoogleTest needs each parameter name to be unique and made of letters, digits or underscores, so
// the three parts are joined without separators, as in "Teams9Berger" followed by the leg.
std::string ShapeName(const ::testing::TestParamInfo<CalendarShape>& row) {
    const auto [count, method, returnLeg] = row.param;
    // Indexed by the numeric value of ReturnLeg, so the order here must follow the enumerators. A
    // new enumerator needs its entry too, or the lookup names the wrong leg or reads past the end.
    static const char* const legs[] = {"FirstLegOnly", "Mirrored", "Fide"};
    return "Teams" + std::to_string(count) + (method == Method::kBerger ? "Berger" : "Classic") +
           legs[static_cast<int>(returnLeg)];
}

// Range leaves out its end, so the counts run from 2 to 40. With two methods and three return legs
// that makes 39 x 2 x 3 = 234 cases.
INSTANTIATE_TEST_SUITE_P(Outputs, FormatsAgree,
                         ::testing::Combine(::testing::Range(2, 41),
                                            ::testing::Values(Method::kClassic, Method::kBerger),
                                            ::testing::Values(ReturnLeg::kNone,
                                                              ReturnLeg::kMirrored,
                                                              ReturnLeg::kFide)),
                         ShapeName);

// With the default options nine teams stop at matchday 8: seven matchdays are written, then the
// marker. If the default method or the search for a calendar changes, these numbers may have to
// change with it.
TEST(FailureMarker, NineTeamsEndWithTheFailedMatchdayInEveryFormat) {
    const std::vector<std::string> names = AwkwardNames(9);
    const std::string csv = Written(OutputFormat::kCsv, names, kStamp).text;
    const std::string json = Written(OutputFormat::kJson, names, kStamp).text;

    // The marker is a full six-column row, with ERRORE in the Partita column and the last three
    // left empty. The line break in front makes the match start at the beginning of a row, so a
    // day such as 18 could not pass for 8.
    EXPECT_TRUE(csv.ends_with("\r\n8,andata,ERRORE,,,\r\n")) << csv;
    const CalendarRecord fromCsv = CalendarFromCsv(csv);
    EXPECT_EQ(fromCsv.failedDay, 8);
    EXPECT_EQ(fromCsv.matchdays.size(), 7u);

    // Both keys are searched for as one piece, which also fixes their order and their indentation
    // at the top level of the object.
    EXPECT_NE(json.find("  \"completo\": false,\n  \"giornata_fallita\": 8,\n"), std::string::npos)
        << json;
    const JsonCalendarRecord fromJson = CalendarFromJson(json);
    EXPECT_EQ(fromJson.calendar.failedDay, 8);
    EXPECT_EQ(fromJson.calendar.matchdays.size(), 7u);
    // This count is the planned one: it stays 9 although only seven matchdays were written.
    EXPECT_EQ(fromJson.matchdayCount, 9);
}

TEST(CompleteMarker, EightTeamsAreMarkedComplete) {
    const std::string json = Written(OutputFormat::kJson, AwkwardNames(8), kStamp).text;
    // The summary follows the flag directly, and the next check confirms that the failed-day key
    // is left out altogether, not written as null or 0.
    EXPECT_NE(json.find("  \"completo\": true,\n  \"riepilogo\": ["), std::string::npos) << json;
    EXPECT_EQ(json.find("giornata_fallita"), std::string::npos) << json;
    const std::string csv = Written(OutputFormat::kCsv, AwkwardNames(8), kStamp).text;
    EXPECT_EQ(csv.find("ERRORE"), std::string::npos);
}

// The layouts the README shows, byte for byte.
TEST(OutputLayout, CsvOfThreeTeams) {
    // The second name holds a comma and quotes, so its field must be quoted and each inner quote
    // doubled, in whichever column it lands. Three teams also fill the Riposa column on every
    // matchday.
    const std::vector<std::string> names = {"Atalanta", "Bologna, \"FC\"", "Cagliari"};
    // The stamp "X" is nowhere in the expected bytes: the CSV holds a byte order mark, the header
    // and the rows, with no line for the stamp.
    EXPECT_EQ(Written(OutputFormat::kCsv, names, "X").text,
              "\xEF\xBB\xBF"
              "Giornata,Girone,Partita,Casa,Trasferta,Riposa\r\n"
              "1,andata,1,Atalanta,\"Bologna, \"\"FC\"\"\",Cagliari\r\n"
              "2,andata,1,Atalanta,Cagliari,\"Bologna, \"\"FC\"\"\"\r\n"
              "3,andata,1,\"Bologna, \"\"FC\"\"\",Cagliari,Atalanta\r\n");
}

// With two teams nobody rests, yet the comma before the empty Riposa field stays, so each row
// keeps six columns. Matchday numbers run on into the return leg, where the home side is swapped.
TEST(OutputLayout, CsvOfABergerReturnLeg) {
    const std::vector<std::string> names = {"Atalanta", "Bologna"};
    ReportOptions options;
    options.calendar.method = Method::kBerger;
    options.calendar.returnLeg = ReturnLeg::kMirrored;
    EXPECT_EQ(Written(OutputFormat::kCsv, names, "X", options).text,
              "\xEF\xBB\xBF"
              "Giornata,Girone,Partita,Casa,Trasferta,Riposa\r\n"
              "1,andata,1,Atalanta,Bologna,\r\n"
              "2,ritorno,1,Bologna,Atalanta,\r\n");
}

TEST(OutputLayout, JsonOfTwoTeams) {
    const std::vector<std::string> names = {"Atalanta", "Bologna"};
    // "generato" comes from the QDateTime, not from the stamp text: its fixed offset of 3600
    // seconds is what appears as +01:00. The closing line break of the raw string is part of the
    // expected output.
    EXPECT_EQ(Written(OutputFormat::kJson, names, "15/12/2026 17:05:09", {}, std::nullopt,
                      QDateTime(QDate(2026, 12, 15), QTime(17, 5, 9), QTimeZone(3600)))
                  .text,
              R"({
  "versione_formato": 3,
  "generato": "2026-12-15T17:05:09+01:00",
  "metodo": "classico",
  "ritorno": "nessuno",
  "numero_squadre": 2,
  "numero_partite": 1,
  "numero_giornate": 1,
  "partite_per_giornata": 1,
  "squadre": [
    "Atalanta",
    "Bologna"
  ],
  "giornate": [
    {
      "giornata": 1,
      "girone": "andata",
      "partite": [
        {"casa": {"indice": 0, "nome": "Atalanta"}, "trasferta": {"indice": 1, "nome": "Bologna"}}
      ]
    }
  ],
  "completo": true,
  "riepilogo": [
    {"squadra": {"indice": 0, "nome": "Atalanta"}, "casa": 1, "trasferta": 0, "riposi": 0, "break": 0, "serie_massima": 1},
    {"squadra": {"indice": 1, "nome": "Bologna"}, "casa": 0, "trasferta": 1, "riposi": 0, "break": 0, "serie_massima": 1}
  ]
}
)");
}

// One and forty-one lie just outside the 2 to 40 range run above, so together the tests pin both
// limits. The refusal is an exception, not a text with an error in it.
TEST(OutputTeamCount, EveryFormatRefusesOneOrFortyOneNames) {
    for (const OutputFormat format : {OutputFormat::kText, OutputFormat::kCsv, OutputFormat::kJson}) {
        EXPECT_THROW(Written(format, AwkwardNames(1), kStamp), TeamCountError);
        EXPECT_THROW(Written(format, AwkwardNames(41), kStamp), TeamCountError);
    }
}

}  // namespace
