// --separatore, run in-process: the CSV as a spreadsheet set to Italian
// opens it. The options refused are in the driver's table of refusals.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CaseName.h"
#include "InProcessDriver.h"

namespace {

using sferandi::testing::CaseName;
using sferandi::testing::RunInProcess;

// --separatore ';' for spreadsheets set to a locale with the decimal comma:
// every field split by semicolons, a field holding either separator
// quoted, and the byte-order mark kept, so that a double-clicked file is
// read as UTF-8. The comma, named or not, gives the default CSV.
struct SeparatorCase {
    std::string name;
    std::vector<std::string> arguments;
    std::string csv;

    friend void PrintTo(const SeparatorCase& c, std::ostream* os) { *os << c.name; }
};

class CsvSeparator : public ::testing::TestWithParam<SeparatorCase> {};

TEST_P(CsvSeparator, SplitsEveryRecordAndQuotesWhatHoldsIt) {
    const SeparatorCase& c = GetParam();
    const sferandi::cli::DriverRun run = RunInProcess(c.arguments);
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(run.standardError, "");
    EXPECT_EQ(run.standardOutput, c.csv);
}

INSTANTIATE_TEST_SUITE_P(
    Driver, CsvSeparator,
    ::testing::Values(
        SeparatorCase{"Semicolon",
                      {"--formato", "csv", "--separatore", ";", "A;1", "B,2", "=C"},
                      "\xEF\xBB\xBF"
                      "Giornata;Girone;Partita;Casa;Trasferta;Riposa\r\n"
                      "1;andata;1;\"A;1\";\"B,2\";'=C\r\n"
                      "2;andata;1;\"A;1\";'=C;\"B,2\"\r\n"
                      "3;andata;1;\"B,2\";'=C;\"A;1\"\r\n"},
        SeparatorCase{"SemicolonWithDatesAndOneTeamsRest",
                      {"--formato=csv", "--separatore=;", "--inizio", "2027-01-10", "--ora",
                       "15:00", "--squadra", "C", "A", "B", "C"},
                      "\xEF\xBB\xBF"
                      "Giornata;Girone;Partita;Casa;Trasferta;Riposa;Data;Ora\r\n"
                      "1;andata;;;;C;2027-01-10;15:00\r\n"
                      "2;andata;1;A;C;;2027-01-17;15:00\r\n"
                      "3;andata;1;B;C;;2027-01-24;15:00\r\n"},
        SeparatorCase{"CommaNamed",
                      {"--formato", "csv", "--separatore", ",", "A;1", "B,2", "C"},
                      RunInProcess({"--formato", "csv", "A;1", "B,2", "C"}).standardOutput}),
    CaseName());

}  // namespace
