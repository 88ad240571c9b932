// The three outputs of one run carry the same calendar: the CSV and the
// JSON are read back with their own readers and compared with the text
// report of the same names and stamp.

#include <gtest/gtest.h>

#include <numeric>
#include <stdexcept>
#include <string>
#include <vector>

#include "CalendarOutput.h"
#include "CalendarReport.h"
#include "CsvReader.h"
#include "JsonReader.h"
#include "ReportFromRecord.h"

namespace {

using sferandi::TeamCountError;
using sferandi::cli::CalendarOutput;
using sferandi::cli::CalendarText;
using sferandi::cli::OutputFormat;
using sferandi::testing::CalendarFromCsv;
using sferandi::testing::CalendarFromJson;
using sferandi::testing::CalendarRecord;
using sferandi::testing::JsonCalendarRecord;
using sferandi::testing::MatchdayRecord;
using sferandi::testing::ReportFromRecord;

// The quotes and the backslash must be escaped in JSON, and the last three bytes are U+2028, a
// line separator that is neither CR nor LF. The stamp read back has to equal this byte for byte.
constexpr std::string_view kStamp = "15/12/2026 \"17:05\" \\ \xE2\x80\xA8";

// Names that need quoting in CSV, escaping in JSON, or are not Latin;
// numbered so that no two are equal and a swapped team shows.
std::vector<std::string> AwkwardNames(int count) {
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
    // The patterns repeat after nine names, so the number keeps them apart: index 0 gives
    // `Squadra, "Nord" 0` and index 9 gives `Squadra, "Nord" 9`. It also follows the blank that
    // ends each pattern, so no name ends in a space.
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) {
        names.push_back(patterns[static_cast<std::size_t>(i) % patterns.size()] +
                        std::to_string(i));
    }
    return names;
}

std::size_t MatchesIn(const CalendarRecord& calendar) {
    // The typed zero makes the sum run in std::size_t; a plain 0 would accumulate in int.
    return std::accumulate(calendar.matchdays.begin(), calendar.matchdays.end(), std::size_t{0},
                           [](std::size_t sum, const MatchdayRecord& matchday) {
                               return sum + matchday.matches.size();
                           });
}

class FormatsAgree : public ::testing::TestWithParam<int> {};

// The record read from the JSON is the hub of the comparison. The text report has no reader here,
// so it is checked the other way round: ReportFromRecord rebuilds it from that record. The CSV
// carries neither the stamp nor the list of names, so only its calendar is compared.
TEST_P(FormatsAgree, CsvAndJsonCarryTheCalendarOfTheTextReport) {
    const std::vector<std::string> names = AwkwardNames(GetParam());
    const CalendarText textRun = CalendarOutput(OutputFormat::kText, names, kStamp);
    const CalendarText csvRun = CalendarOutput(OutputFormat::kCsv, names, kStamp);
    const CalendarText jsonRun = CalendarOutput(OutputFormat::kJson, names, kStamp);
    const std::string& text = textRun.text;
    const std::string& csv = csvRun.text;
    const std::string& json = jsonRun.text;

    JsonCalendarRecord fromJson;
    CalendarRecord fromCsv;
    // Output that a reader rejects with a runtime_error becomes a test failure with the reader's
    // message. FAIL also leaves the test, so the comparisons below never run on half-filled
    // records.
    try {
        fromJson = CalendarFromJson(json);
        fromCsv = CalendarFromCsv(csv);
    } catch (const std::runtime_error& error) {
        FAIL() << error.what();
    }

    EXPECT_EQ(fromJson.stamp, kStamp);
    EXPECT_EQ(fromJson.names, names);
    EXPECT_EQ(text, ReportFromRecord(fromJson));
    EXPECT_EQ(fromCsv, fromJson.calendar);

    // Every match present: all of them when the calendar completes.
    const std::size_t perMatchday = static_cast<std::size_t>(fromJson.matchesPerMatchday);
    // Each matchday that was written must be full on average, even in a run that failed later. The
    // grand total is compared only for a complete run: three teams give 3 matchdays of 1 match, 3
    // in all, while nine teams stop after 7 matchdays.
    EXPECT_EQ(MatchesIn(fromJson.calendar), fromJson.calendar.matchdays.size() * perMatchday);
    if (!fromJson.calendar.failedDay) {
        EXPECT_EQ(MatchesIn(fromJson.calendar), static_cast<std::size_t>(fromJson.matchCount));
    }

    // Each format says whether the run completed, as its text shows.
    const bool complete = !fromJson.calendar.failedDay.has_value();
    EXPECT_EQ(textRun.complete, complete);
    EXPECT_EQ(csvRun.complete, complete);
    EXPECT_EQ(jsonRun.complete, complete);
}

// Range leaves out its upper end, so the counts run from 2 to 40. The rows are plain integers
// without a `name` field, hence the lambda in place of CaseName.
INSTANTIATE_TEST_SUITE_P(Outputs, FormatsAgree, ::testing::Range(2, 41),
                         [](const auto& row) { return "Teams" + std::to_string(row.param); });

TEST(FailureMarker, NineTeamsEndWithTheFailedMatchdayInEveryFormat) {
    const std::vector<std::string> names = AwkwardNames(9);
    const std::string csv = CalendarOutput(OutputFormat::kCsv, names, kStamp).text;
    const std::string json = CalendarOutput(OutputFormat::kJson, names, kStamp).text;

    // The marker row keeps the five columns, with the last three empty. The leading line end in
    // the expected text proves that 8 is the whole first field and not the tail of a longer
    // number.
    EXPECT_TRUE(csv.ends_with("\r\n8,ERRORE,,,\r\n")) << csv;
    const CalendarRecord fromCsv = CalendarFromCsv(csv);
    EXPECT_EQ(fromCsv.failedDay, 8);
    EXPECT_EQ(fromCsv.matchdays.size(), 7u);

    EXPECT_TRUE(json.ends_with("  \"completo\": false,\n  \"giornata_fallita\": 8\n}\n")) << json;
    const JsonCalendarRecord fromJson = CalendarFromJson(json);
    EXPECT_EQ(fromJson.calendar.failedDay, 8);
    EXPECT_EQ(fromJson.calendar.matchdays.size(), 7u);
    // The planned number of matchdays stays 9 although only 7 were written and the eighth failed,
    // so this field cannot be used to count the entries present.
    EXPECT_EQ(fromJson.matchdayCount, 9);
}

TEST(CompleteMarker, EightTeamsAreMarkedComplete) {
    const std::string json = CalendarOutput(OutputFormat::kJson, AwkwardNames(8), kStamp).text;
    // A complete run still writes the `giornata_fallita` key, with null as its value.
    EXPECT_TRUE(json.ends_with("  \"completo\": true,\n  \"giornata_fallita\": null\n}\n")) << json;
    // The CSV has no mark for success; a complete run shows only by the missing error row.
    // Searching the whole text works because no name from AwkwardNames contains that word.
    const std::string csv = CalendarOutput(OutputFormat::kCsv, AwkwardNames(8), kStamp).text;
    EXPECT_EQ(csv.find("ERRORE"), std::string::npos);
}

// The layouts the README shows, byte for byte.
TEST(OutputLayout, CsvOfThreeTeams) {
    // The second name holds both a comma and quotes, so its field is quoted and the inner quotes
    // are doubled. With three teams each matchday has one match, and the last column names the
    // team left out.
    const std::vector<std::string> names = {"Atalanta", "Bologna, \"FC\"", "Cagliari"};
    EXPECT_EQ(CalendarOutput(OutputFormat::kCsv, names, "X").text,
              "\xEF\xBB\xBF"
              "Giornata,Partita,Squadra 1,Squadra 2,Riposa\r\n"
              "1,1,Atalanta,\"Bologna, \"\"FC\"\"\",Cagliari\r\n"
              "2,1,Atalanta,Cagliari,\"Bologna, \"\"FC\"\"\"\r\n"
              "3,1,\"Bologna, \"\"FC\"\"\",Cagliari,Atalanta\r\n");
}

TEST(OutputLayout, JsonOfTwoTeams) {
    const std::vector<std::string> names = {"Atalanta", "Bologna"};
    // The raw string keeps its line breaks, so the newline before the closing delimiter is part of
    // the expected output. `indice` counts from 0, as positions in `squadre` do, while `giornata`
    // counts from 1; `riposa` is null because an even number of teams leaves nobody out.
    EXPECT_EQ(CalendarOutput(OutputFormat::kJson, names, "15/12/2026 17:05:09").text,
              R"({
  "generato": "15/12/2026 17:05:09",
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
      "partite": [
        {"squadra_1": {"indice": 0, "nome": "Atalanta"}, "squadra_2": {"indice": 1, "nome": "Bologna"}}
      ],
      "riposa": null
    }
  ],
  "completo": true,
  "giornata_fallita": null
}
)");
}

// One and forty-one lie just outside the range that FormatsAgree runs through. A wrong count must
// surface as an exception, unlike a calendar that cannot be finished, which returns text with
// `complete` false.
TEST(OutputTeamCount, EveryFormatRefusesOneOrFortyOneNames) {
    for (const OutputFormat format : {OutputFormat::kText, OutputFormat::kCsv, OutputFormat::kJson}) {
        EXPECT_THROW(CalendarOutput(format, AwkwardNames(1), kStamp), TeamCountError);
        EXPECT_THROW(CalendarOutput(format, AwkwardNames(41), kStamp), TeamCountError);
    }
}

}  // namespace
