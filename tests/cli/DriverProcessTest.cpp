// sferandi-calendario run as a real process, for what only the program
// itself does: write the run out whole and end with its status, read the
// real standard input, fail to read or to write, and read the clock. What
// each invocation writes is checked in-process, in the driver's run tests.
// Under the sanitized build a leak or any other sanitizer report in the
// child shows on its standard error and in its status, so every row here
// is also a leak check of the program.

#include <gtest/gtest.h>

#include <ctime>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "CaseName.h"
#include "ChildProcess.h"
#include "ExpectedReport.h"
#include "InProcessDriver.h"
#include "RunArguments.h"
#include "UsageText.h"

namespace sferandi::testing {

namespace {

const std::string kProgram = SFERANDI_CALENDARIO_EXE;
const std::string kHelpHint = "Usare \"sferandi-calendario --help\" per le istruzioni.\n";
// The exit statuses that the help lists.
constexpr int kExitSuccess = 0;
constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;
constexpr int kExitIncomplete = 3;

ProcessOutcome RunDriver(const std::vector<std::string>& arguments, std::string_view input = {},
                         const std::vector<std::string>& environment = {},
                         const StandardFiles& files = {}) {
    return RunProcess(kProgram, arguments, input, environment, files);
}

// ---------------------------------------------------------------------------
// The run written out, and the status it ends with.

struct ProcessCase {
    std::string name;
    std::vector<std::string> arguments;
    std::string standardInput;
    StandardFiles files;
    int exitStatus;
    std::string standardError;
    // The whole of standard output, made when the row runs; not looked at
    // when it goes to a file.
    std::function<std::string()> standardOutput;

    friend void PrintTo(const ProcessCase& c, std::ostream* os) { *os << c.name; }
};

class DriverProcess : public ::testing::TestWithParam<ProcessCase> {};

TEST_P(DriverProcess, WritesBothOutputsAndEndsWithTheStatus) {
    const ProcessCase& c = GetParam();
    const ProcessOutcome outcome = RunDriver(c.arguments, c.standardInput, {}, c.files);
    ASSERT_TRUE(outcome.exited) << "ended by signal " << outcome.signal;
    EXPECT_EQ(outcome.exitStatus, c.exitStatus);
    EXPECT_EQ(outcome.standardError, c.standardError);
    if (c.files.output.empty()) {
        EXPECT_EQ(outcome.standardOutput, c.standardOutput());
    }
}

std::function<std::string()> Report(std::string fixture, std::vector<std::string> teams) {
    return [=] { return ExpectedReport(fixture, "X", teams); };
}

std::string Nothing() { return {}; }

const std::vector<std::string> kNine = {"A", "B", "C", "D", "E", "F", "G", "H", "I"};

INSTANTIATE_TEST_SUITE_P(
    Driver, DriverProcess,
    ::testing::Values(
        ProcessCase{"Calendar", {"--stamp", "X", "A", "B", "C"}, "", {}, kExitSuccess, "",
                    Report("three_teams.txt", {"A", "B", "C"})},
        ProcessCase{"NamesOnStandardInput", {"--stamp", "X"}, "A\nB\nC\n", {}, kExitSuccess,
                    "", Report("three_teams.txt", {"A", "B", "C"})},
        ProcessCase{"CalendarEndingInErrore",
                    {"--stamp", "X", "A", "B", "C", "D", "E", "F", "G", "H", "I"}, "", {},
                    kExitIncomplete,
                    "sferandi-calendario: Calendario incompleto: il metodo classico non trova le "
                    "partite della giornata 8 su 9; con --metodo berger il calendario si completa "
                    "con ogni numero di squadre da 2 a 40.\n",
                    Report("nine_teams.txt", kNine)},
        ProcessCase{"Help", {"--help"}, "", {}, kExitSuccess, "", cli::UsageText},
        ProcessCase{"Refused", {"A"}, "", {}, kExitUsage,
                    kMessagePrefix +
                        "Numero di squadre non valido: 1. Un campionato richiede da 2 a 40 "
                        "squadre.\n" +
                        kHelpHint,
                    Nothing},
        ProcessCase{"RefusedOnceTheNamesAreKnown",
                    {"--metodo", "berger", "--stesso-campo", "#1,#2", "--stesso-campo", "#2,#3",
                     "--stesso-campo", "#3,#1", "Roma", "Lazio", "Inter", "Milan"},
                    "", {}, kExitUsage,
                    kMessagePrefix +
                        "Nessuna numerazione rispetta insieme questi vincoli: --stesso-campo "
                        "\"#1,#2\"; --stesso-campo \"#2,#3\"; --stesso-campo \"#3,#1\".\n",
                    Nothing},
        // Refused at its first line, longer than a name, without waiting
        // for an end that never comes.
        ProcessCase{"EndlessStandardInput", {}, "", {"/dev/zero", ""}, kExitUsage,
                    kMessagePrefix +
                        "La riga 1 dell'input standard supera i 255 caratteri ammessi per un "
                        "nome.\n" +
                        kHelpHint,
                    Nothing},
        // A directory opens, but cannot be read.
        ProcessCase{"UnreadableStandardInput", {}, "", {"/", ""}, kExitFailure,
                    kMessagePrefix + "Impossibile leggere l'input standard.\n", Nothing},
        ProcessCase{"FullStandardOutput", {"--stamp", "X", "A", "B"}, "", {"", "/dev/full"},
                    kExitFailure,
                    kMessagePrefix + "Impossibile scrivere sull'output standard.\n", Nothing}),
    CaseName());

// A draw asked without a seed: the seed picked is told on standard error,
// and the calendar on standard output is the one that seed draws.
TEST(DriverProcessDraw, ThePickedSeedIsToldAndDrawsTheCalendarWritten) {
    std::vector<std::string> arguments = {"--stamp", "X", "--metodo", "berger", "--andata-ritorno",
                                          "--sorteggio", "--stesso-campo", "#1,#2",
                                          "--in-trasferta", "#3:4", "A", "B", "C", "D", "E",
                                          "F", "G", "H"};
    const ProcessOutcome outcome = RunDriver(arguments);
    ASSERT_TRUE(outcome.exited) << "ended by signal " << outcome.signal;
    ASSERT_EQ(outcome.exitStatus, kExitSuccess) << outcome.standardError;
    const std::regex seedTold(kMessagePrefix +
                              "seme del sorteggio ([0-9]+) \\(per ripeterlo: --sorteggio=\\1\\)\n");
    std::smatch told;
    ASSERT_TRUE(std::regex_match(outcome.standardError, told, seedTold)) << outcome.standardError;
    arguments[5] = "--sorteggio=" + std::string(told[1]);
    EXPECT_EQ(outcome.standardOutput, RunInProcess(arguments).standardOutput);
}

#ifdef SFERANDI_LEAK_CANARY
// The rows above count as leak checks only if a leak in a child shows:
// a program that leaks on purpose must fail them.
TEST(DriverProcessLeaks, ALeakInTheChildShowsOnStandardErrorAndInTheStatus) {
    const ProcessOutcome outcome = RunProcess(SFERANDI_LEAK_CANARY, {}, {});
    ASSERT_TRUE(outcome.exited) << "ended by signal " << outcome.signal;
    EXPECT_NE(outcome.exitStatus, 0);
    EXPECT_NE(outcome.standardError.find("ERROR: LeakSanitizer"), std::string::npos)
        << outcome.standardError;
}
#endif

// ---------------------------------------------------------------------------
// The clock.

// Without --stamp the header carries the clock's date and time, in the forms
// of the time category: LC_ALL, then LC_TIME, then LANG. Under the C locale
// there are no regional forms and the fixed ones apply.
struct StampCase {
    std::string name;
    std::vector<std::string> environment;
    std::string pattern;     // the whole line
    std::string dateFormat;  // strftime's form of today's date in the line

    friend void PrintTo(const StampCase& c, std::ostream* os) { *os << c.name; }
};

class CalendarStamp : public ::testing::TestWithParam<StampCase> {};

std::string Today(const std::string& format) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, format.c_str(), &local);
    return text;
}

TEST_P(CalendarStamp, HeaderShowsTheLocalDateAndTimeInTheTimeCategorysForms) {
    const StampCase& c = GetParam();
    const std::string dayBefore = Today(c.dateFormat);
    const ProcessOutcome outcome = RunDriver({"A", "B", "C"}, {}, c.environment);
    const std::string dayAfter = Today(c.dateFormat);
    ASSERT_TRUE(outcome.exited);
    ASSERT_EQ(outcome.exitStatus, 0) << outcome.standardError;

    const std::string& text = outcome.standardOutput;
    const std::size_t lineStart = text.find('\n') + 1;
    const std::string stamp = text.substr(lineStart, text.find('\n', lineStart) - lineStart);
    EXPECT_TRUE(std::regex_match(stamp, std::regex(c.pattern))) << stamp;
    const std::string day = stamp.substr(0, stamp.find(' '));
    EXPECT_TRUE(day == dayBefore || day == dayAfter) << stamp;
    EXPECT_EQ(text, ExpectedReport("three_teams.txt", stamp, {"A", "B", "C"}));
}

const std::string kFixedForms = R"(\d\d/\d\d/\d{4}( \d\d:\d\d:\d\d)?)";
// Spanish: d/M/yy and H:mm:ss, whose Qt form ends in a bracketed zone.
const std::string kSpanishForms = R"(\d{1,2}/\d{1,2}/\d\d( \d{1,2}:\d\d:\d\d)?)";

INSTANTIATE_TEST_SUITE_P(
    Driver, CalendarStamp,
    ::testing::Values(
        StampCase{"CLocale", {"LC_ALL=C", "LANG=C"}, kFixedForms, "%d/%m/%Y"},
        StampCase{"TimeCategoryCForAnItalianUser",
                  {"LC_ALL=", "LC_TIME=C.UTF-8", "LANG=it_IT.UTF-8"}, kFixedForms, "%d/%m/%Y"},
        StampCase{"AllCategoriesOverTimeCategory",
                  {"LC_ALL=C.UTF-8", "LC_TIME=es_ES.UTF-8", "LANG=es_ES.UTF-8"}, kFixedForms,
                  "%d/%m/%Y"},
        StampCase{"RegionalTimeCategoryUnderC",
                  {"LC_ALL=", "LC_TIME=es_ES.UTF-8", "LANG=C"}, kSpanishForms, "%-d/%-m/%y"}),
    CaseName());

// The JSON's moment is ISO 8601 with the offset of the machine's zone,
// whatever the locale: its date is today's there.
class JsonMoment : public ::testing::TestWithParam<StampCase> {};

TEST_P(JsonMoment, IsIsoWithTheZonesOffsetInEveryLocale) {
    std::vector<std::string> environment = GetParam().environment;
    environment.push_back("TZ=Asia/Kolkata");
    const auto today = [] {
        const std::time_t now = std::time(nullptr) + 5 * 3600 + 1800;
        std::tm utc{};
        gmtime_r(&now, &utc);
        char text[16];
        std::strftime(text, sizeof text, "%Y-%m-%d", &utc);
        return std::string(text);
    };
    const std::string dayBefore = today();
    const ProcessOutcome outcome = RunDriver({"--formato", "json", "A", "B"}, {}, environment);
    const std::string dayAfter = today();
    ASSERT_TRUE(outcome.exited);
    ASSERT_EQ(outcome.exitStatus, 0) << outcome.standardError;
    std::smatch moment;
    ASSERT_TRUE(std::regex_search(outcome.standardOutput, moment,
                                  std::regex("\n  \"generato\": \"(\\d{4}-\\d\\d-\\d\\d)"
                                             "T\\d\\d:\\d\\d:\\d\\d\\+05:30\",\n")))
        << outcome.standardOutput;
    EXPECT_TRUE(moment[1] == dayBefore || moment[1] == dayAfter) << moment[0];
}

INSTANTIATE_TEST_SUITE_P(
    Driver, JsonMoment,
    ::testing::Values(StampCase{"CLocale", {"LC_ALL=C", "LANG=C"}, "", ""},
                      StampCase{"AmericanEnglish", {"LC_ALL=en_US.UTF-8"}, "", ""},
                      StampCase{"Spanish", {"LC_ALL=", "LC_TIME=es_ES.UTF-8", "LANG=C"}, "", ""}),
    CaseName());

}  // namespace

}  // namespace sferandi::testing
