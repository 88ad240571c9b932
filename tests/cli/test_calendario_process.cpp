// sferandi-calendario run as a real process: what reaches standard output
// and standard error, and the exit status.

#include <gtest/gtest.h>

#include <ctime>
#include <regex>
#include <string>
#include <vector>

#include "CalendarOutput.h"
#include "CaseName.h"
#include "ChildProcess.h"
#include "ExpectedReport.h"

namespace {

using namespace std::string_literals;
using sferandi::cli::CalendarOutput;
using sferandi::cli::OutputFormat;
using sferandi::testing::ExpectedReport;
using sferandi::testing::ProcessOutcome;
using sferandi::testing::RunProcess;

// The path of the built program, handed over by the build as a macro.
const std::string kProgram = SFERANDI_CALENDARIO_EXE;
const std::string kMessagePrefix = "sferandi-calendario: ";
constexpr int kExitUsage = 2;

// Starts the real program once. Without an input it gets an empty standard input, which matters to
// the driver, since it reads the names there when no argument gives them.
ProcessOutcome RunDriver(const std::vector<std::string>& arguments, std::string_view input = {},
                   const std::vector<std::string>& environment = {}) {
    return RunProcess(kProgram, arguments, input, environment);
}

// Numbered("S", 41) gives "S1" to "S41"; a count of 0 gives an empty list.
std::vector<std::string> Numbered(std::string_view stem, int count) {
    std::vector<std::string> names;
    for (int i = 1; i <= count; ++i) {
        names.push_back(std::string(stem) + std::to_string(i));
    }
    return names;
}

// Writes one name to a line, with a line end after the last one too.
std::string Lines(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) {
        text += name + "\n";
    }
    return text;
}

// Puts a fixed stamp before the arguments; without it the header would carry the current time and
// no fixed text could match. The list is taken by value, so a shared one such as kNineUnsorted is
// not changed.
std::vector<std::string> WithStampX(std::vector<std::string> names) {
    names.insert(names.begin(), {"--stamp", "X"});
    return names;
}

// ---------------------------------------------------------------------------
// Invocations that write a calendar.

struct CalendarCase {
    std::string name;
    std::vector<std::string> arguments;
    std::string standardInput;
    // The report's template, which ExpectedReport fills with the stamp and the teams. Rows with
    // the same number of teams can share one.
    std::string fixture;
    std::string stamp;
    // The names as they must come out, after trimming and without the blank ones, so they can
    // differ from the arguments.
    std::vector<std::string> teams;  // in team-index order, as printed

    // GoogleTest finds this by argument-dependent lookup and shows the row's name. Without it, it
    // would print the raw bytes of the struct.
    friend void PrintTo(const CalendarCase& c, std::ostream* os) { *os << c.name; }
};

class CalendarWritten : public ::testing::TestWithParam<CalendarCase> {};

// The run wrote `expected` to standard output, nothing to standard error,
// and exited 0.
void ExpectWritten(const ProcessOutcome& outcome, const std::string& expected) {
    // An exit status means something only if the process ended by itself, so a signal is ruled out
    // first. ASSERT returns from this helper alone, not from the test that called it.
    ASSERT_TRUE(outcome.exited) << "ended by signal " << outcome.signal;
    EXPECT_EQ(outcome.exitStatus, 0);
    EXPECT_EQ(outcome.standardError, "");
    EXPECT_EQ(outcome.standardOutput, expected);
}

TEST_P(CalendarWritten, PrintsTheWholeReportAndExitsZero) {
    const CalendarCase& c = GetParam();
    ExpectWritten(RunDriver(c.arguments, c.standardInput),
                  ExpectedReport(c.fixture, c.stamp, c.teams));
}

// Linux accepts at most 131,072 bytes in one argument, so this name can still be passed on the
// command line.
const std::string kLongAsciiName(100'000, 'x');

std::string LongAccentedName() {
    std::string name;
    for (int i = 0; i < 100'000; ++i) {
        // Each character takes two bytes in UTF-8, so the name is 200,000 bytes long, too much for
        // one argument on Linux; the table sends it through standard input. A read that cut it at
        // an odd byte would leave half a character.
        name += "\xC3\xA8";  // è
    }
    return name;
}

// The names stand in reverse alphabetical order, so sorting them would move all but the middle one
// and change the report.
const std::vector<std::string> kNineUnsorted = {"Ivrea",  "Hellas",   "Genoa",
                                                "Fiorentina", "Empoli", "Dolomiti",
                                                "Cagliari", "Bari",   "Atalanta"};

// Trimming takes blanks, tabs, carriage returns and NUL bytes but leaves the no-break space,
// \xC2\xA0, as part of the name. The byte order mark is a literal of its own because the "A" after
// it would otherwise be read as another hexadecimal digit of \xBF. The s suffix keeps the text
// after the first NUL, where a plain literal would end. Where both arguments and standard input
// hold names, only the arguments count.
INSTANTIATE_TEST_SUITE_P(
    Driver, CalendarWritten,
    ::testing::Values(
        CalendarCase{"ArgumentsInGivenOrder", {"--stamp", "X", "A", "B", "C"}, "",
                     "three_teams.txt", "X", {"A", "B", "C"}},
        CalendarCase{"NamesAreNeverSorted", {"--stamp", "X", "Zeta", "Alfa", "Beta"}, "",
                     "three_teams.txt", "X", {"Zeta", "Alfa", "Beta"}},
        CalendarCase{"StampWithEqualsSignKeptLiterally",
                     {"--stamp=  Domenica 15/12/2026, ore 17:05  ", "A", "B", "C"}, "",
                     "three_teams.txt", "  Domenica 15/12/2026, ore 17:05  ", {"A", "B", "C"}},
        CalendarCase{"EmptyStamp", {"--stamp=", "A", "B", "C"}, "", "three_teams.txt", "",
                     {"A", "B", "C"}},
        CalendarCase{"OptionBetweenNames", {"Uno", "Due", "--stamp", "X", "Tre"}, "",
                     "three_teams.txt", "X", {"Uno", "Due", "Tre"}},
        CalendarCase{"DoubleDashEndsOptions", {"--stamp", "X", "--", "-Foo", "--help", "B"}, "",
                     "three_teams.txt", "X", {"-Foo", "--help", "B"}},
        CalendarCase{"FormatAfterDoubleDashIsATeam",
                     {"--stamp", "X", "--", "--formato=csv", "--formato", "json"}, "",
                     "three_teams.txt", "X", {"--formato=csv", "--formato", "json"}},
        CalendarCase{"TextFormatByName", {"--formato", "testo", "--stamp", "X", "A", "B", "C"}, "",
                     "three_teams.txt", "X", {"A", "B", "C"}},
        CalendarCase{"ArgumentsTrimmedAndEmptyOnesSkipped",
                     {"--stamp", "X", " \tAlfa ", "", "   ", "Beta\n", "Gamma"}, "",
                     "three_teams.txt", "X", {"Alfa", "Beta", "Gamma"}},
        CalendarCase{"ArgumentsOutrankStandardInput", {"--stamp", "X", "A", "B", "C"},
                     "P\nQ\nR\nS\n", "three_teams.txt", "X", {"A", "B", "C"}},
        CalendarCase{"StandardInputTrimmedLineByLine", {"--stamp", "X"},
                     "\n  Alfa  \r\n\r\n\tBeta Due\t\n   \n\xC2\xA0Gamma\xC2\xA0\n",
                     "three_teams.txt", "X", {"Alfa", "Beta Due", "\xC2\xA0Gamma\xC2\xA0"}},
        CalendarCase{"LastLineWithoutLineEnd", {"--stamp", "X"}, "A\r\nB\r\nC",
                     "three_teams.txt", "X", {"A", "B", "C"}},
        CalendarCase{"ByteOrderMarkOfStandardInputDropped", {"--stamp", "X"},
                     "\xEF\xBB\xBF" "A\nB\nC\n", "three_teams.txt", "X", {"A", "B", "C"}},
        CalendarCase{"NulBytesTrimmedAtBothEnds", {"--stamp", "X"},
                     "\0A\0\n\0\nB\nC\0\0\n"s, "three_teams.txt", "X", {"A", "B", "C"}},
        CalendarCase{"AccentsQuotesAndOtherScripts",
                     {"--stamp", "X", "Citt\xC3\xA0 \"Nuova\"", "L'Aquila",
                      "\xCE\x95\xCE\xBB\xCE\xBB\xCE\xAC\xCE\xB4\xCE\xB1 \xE6\x9D\xB1\xE4\xBA\xAC"},
                     "", "three_teams.txt", "X",
                     {"Citt\xC3\xA0 \"Nuova\"", "L'Aquila",
                      "\xCE\x95\xCE\xBB\xCE\xBB\xCE\xAC\xCE\xB4\xCE\xB1 \xE6\x9D\xB1\xE4\xBA\xAC"}},
        CalendarCase{"EqualNamesAreTwoTeams", {"--stamp", "X", "Torino", "Torino", "Milano"}, "",
                     "three_teams.txt", "X", {"Torino", "Torino", "Milano"}},
        CalendarCase{"VeryLongNameAsArgument", {"--stamp", "X", kLongAsciiName, "B", "C"}, "",
                     "three_teams.txt", "X", {kLongAsciiName, "B", "C"}},
        CalendarCase{"VeryLongNameOnStandardInput", {"--stamp", "X"},
                     "A\n" + LongAccentedName() + "\nC\n", "three_teams.txt", "X",
                     {"A", LongAccentedName(), "C"}},
        CalendarCase{"NineTeamsEndInErrore", WithStampX(kNineUnsorted), "", "nine_teams.txt",
                     "X", kNineUnsorted},
        CalendarCase{"NineTeamsFromStandardInput", {"--stamp", "X"}, Lines(kNineUnsorted),
                     "nine_teams.txt", "X", kNineUnsorted}),
    sferandi::testing::CaseName());

// --formato picks what reaches standard output: the same text the format's
// writer makes of the same names (its content is tested on its own).
struct FormatCase {
    std::string name;
    std::vector<std::string> arguments;
    std::string standardInput;
    OutputFormat format;
    // The names after trimming, as the writer gets them.
    std::vector<std::string> teams;

    friend void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.name; }
};

class FormatChosen : public ::testing::TestWithParam<FormatCase> {};

// The expected text comes from CalendarOutput called within the test. A fault in the writer itself
// would therefore show on both sides; what this test checks is the reading of options and names
// and the bytes that cross the process boundary.
TEST_P(FormatChosen, WritesThatFormatAndExitsZero) {
    const FormatCase& c = GetParam();
    ExpectWritten(RunDriver(c.arguments, c.standardInput),
                  CalendarOutput(c.format, c.teams, "X"));
}

// "B, C" holds the separator of CSV and B" the quote of JSON, so both formats have a name that
// needs care. In NamesFromStandardInput a blank follows the byte order mark: the mark has to go
// first, or the blank would not stand at the start and would stay in the name.
INSTANTIATE_TEST_SUITE_P(
    Driver, FormatChosen,
    ::testing::Values(
        FormatCase{"CsvAsSeparateValue", {"--formato", "csv", "--stamp", "X", "A", "B, C", "D"}, "",
                   OutputFormat::kCsv, {"A", "B, C", "D"}},
        FormatCase{"JsonAfterEqualsSign", {"--stamp=X", "--formato=json", "A", "B\"", "C"}, "",
                   OutputFormat::kJson, {"A", "B\"", "C"}},
        FormatCase{"OptionBetweenNames", {"--stamp", "X", "A", "--formato=csv", "B"}, "",
                   OutputFormat::kCsv, {"A", "B"}},
        FormatCase{"LastFormatWins", {"--formato=csv", "--stamp", "X", "--formato", "json", "A", "B"},
                   "", OutputFormat::kJson, {"A", "B"}},
        FormatCase{"NamesFromStandardInput", {"--formato", "csv", "--stamp", "X"},
                   "\xEF\xBB\xBF Uno\r\nDue \r\n", OutputFormat::kCsv, {"Uno", "Due"}},
        FormatCase{"NineTeamsJson", WithStampX({"--formato=json", "A", "B", "C", "D", "E", "F", "G",
                                                "H", "I"}),
                   "", OutputFormat::kJson, {"A", "B", "C", "D", "E", "F", "G", "H", "I"}},
        FormatCase{"NineTeamsCsv", WithStampX({"--formato=csv", "A", "B", "C", "D", "E", "F", "G",
                                               "H", "I"}),
                   "", OutputFormat::kCsv, {"A", "B", "C", "D", "E", "F", "G", "H", "I"}}),
    sferandi::testing::CaseName());

// Without --stamp the header carries the clock's date and time. Under the C
// locale there are no regional forms and the fixed ones apply.
std::string TodayAsShortDate() {
    const std::time_t now = std::time(nullptr);
    // localtime_r fills this local struct, while localtime would return a pointer to shared
    // storage.
    std::tm local{};
    localtime_r(&now, &local);
    // Ten characters and the closing NUL take 11 of the 16 bytes.
    char text[16];
    std::strftime(text, sizeof text, "%d/%m/%Y", &local);
    return text;
}

TEST(CalendarStamp, WithoutStampTheHeaderShowsTheLocalDateAndTime) {
    // The date is read before and after the run, because midnight may pass in between; the stamp
    // may show either day.
    const std::string dayBefore = TodayAsShortDate();
    const ProcessOutcome outcome = RunDriver({"A", "B", "C"}, {}, {"LC_ALL=C", "LANG=C"});
    const std::string dayAfter = TodayAsShortDate();
    ASSERT_TRUE(outcome.exited);
    ASSERT_EQ(outcome.exitStatus, 0) << outcome.standardError;

    const std::string& text = outcome.standardOutput;
    // The first line is the separator and the stamp is the second. If the output had no line end,
    // npos + 1 would wrap to 0 and the whole text would be taken as the stamp, which the pattern
    // below refuses.
    const std::size_t lineStart = text.find('\n') + 1;
    const std::string stamp = text.substr(lineStart, text.find('\n', lineStart) - lineStart);
    // The time is optional in the pattern, but the date must be whole. regex_match covers the
    // entire stamp, so nothing else may stand beside them.
    EXPECT_TRUE(std::regex_match(stamp, std::regex(R"(\d\d/\d\d/\d{4}( \d\d:\d\d:\d\d)?)")))
        << stamp;
    const std::string day = stamp.substr(0, 10);
    EXPECT_TRUE(day == dayBefore || day == dayAfter) << stamp;
    // With the stamp read back from the output, the rest of the report can be compared as if it
    // had been given.
    EXPECT_EQ(text, ExpectedReport("three_teams.txt", stamp, {"A", "B", "C"}));
}

// ---------------------------------------------------------------------------
// Help.

TEST(CalendarHelp, PrintsItalianUsageAndExitsZero) {
    // The third line has a team before --help and an unknown option after it. Help must win over
    // both, so reading has to stop at --help.
    const std::vector<std::vector<std::string>> invocations = {
        {"--help"}, {"-h"}, {"A", "--help", "--option-not-reached"}};
    for (const auto& arguments : invocations) {
        // The trace shows only the first word, so a failure of the third line is marked "A".
        SCOPED_TRACE(arguments.front());
        const ProcessOutcome outcome = RunDriver(arguments);
        ASSERT_TRUE(outcome.exited);
        EXPECT_EQ(outcome.exitStatus, 0);
        EXPECT_EQ(outcome.standardError, "");
        const std::string& usage = outcome.standardOutput;
        EXPECT_TRUE(usage.starts_with(
            "Uso: sferandi-calendario [--stamp TESTO] [--formato FORMATO] [--] [SQUADRA...]\n"))
            << usage;
        // From here on only fragments are looked for, so the help text can be reworded around
        // them; its first line is fixed above.
        EXPECT_NE(usage.find("input standard, una per riga"), std::string::npos) << usage;
        EXPECT_NE(usage.find("da 2 a 40"), std::string::npos) << usage;
        EXPECT_NE(usage.find("--stamp=TESTO"), std::string::npos) << usage;
        EXPECT_NE(usage.find("--formato=FORMATO"), std::string::npos) << usage;
        EXPECT_EQ(usage.find("====="), std::string::npos) << "help must not run the calendar";
    }
}

// ---------------------------------------------------------------------------
// Invocations refused: a message on standard error, nothing on standard
// output, exit status 2.

struct RefusalCase {
    std::string name;
    std::vector<std::string> arguments;
    std::string standardInput;
    // The reason alone; the test adds the program's name before it and the pointer to --help after
    // it.
    std::string message;

    friend void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }
};

class InvocationRefused : public ::testing::TestWithParam<RefusalCase> {};

// Standard error is compared whole, so a second message or a warning from a library would fail the
// row as well.
TEST_P(InvocationRefused, ExplainsOnStandardErrorAndWritesNoCalendar) {
    const RefusalCase& c = GetParam();
    const ProcessOutcome outcome = RunDriver(c.arguments, c.standardInput);
    ASSERT_TRUE(outcome.exited) << "ended by signal " << outcome.signal;
    EXPECT_EQ(outcome.exitStatus, kExitUsage);
    EXPECT_EQ(outcome.standardOutput, "");
    EXPECT_EQ(outcome.standardError,
              kMessagePrefix + c.message +
                  "\nUsare \"sferandi-calendario --help\" per le istruzioni.\n");
}

INSTANTIATE_TEST_SUITE_P(
    Driver, InvocationRefused,
    ::testing::Values(
        RefusalCase{"OneName", {"A"}, "",
                    "Numero di squadre non valido: 1. Un campionato richiede da 2 a 40 squadre."},
        RefusalCase{"FortyOneNames", Numbered("S", 41), "",
                    "Numero di squadre non valido: 41. Un campionato richiede da 2 a 40 squadre."},
        RefusalCase{"FortyOneLinesOnStandardInput", {}, Lines(Numbered("S", 41)),
                    "Numero di squadre non valido: 41. Un campionato richiede da 2 a 40 squadre."},
        RefusalCase{"EmptyStandardInput", {}, "",
                    "Numero di squadre non valido: 0. Un campionato richiede da 2 a 40 squadre."},
        RefusalCase{"OnlyBlankLines", {"--stamp", "X"}, "\n \r\n\t\n",
                    "Numero di squadre non valido: 0. Un campionato richiede da 2 a 40 squadre."},
        RefusalCase{"OnlyEmptyArguments", {"", "  "}, "A\nB\n",
                    "Numero di squadre non valido: 0. Un campionato richiede da 2 a 40 squadre."},
        RefusalCase{"ArgumentNotUtf8", {"A", "\xC3\x28", "C"}, "",
                    "L'argomento 2 non \xC3\xA8 testo UTF-8 valido."},
        RefusalCase{"LineNotUtf8CountsBlankLines", {}, "A\n\n\xED\xA0\x80\nC\n",
                    "La riga 3 dell'input standard non \xC3\xA8 testo UTF-8 valido."},
        RefusalCase{"ArgumentHoldingLineBreak", {"A", "Due\nRighe", "C"}, "",
                    "L'argomento 2 contiene un a capo all'interno del nome."},
        RefusalCase{"LineHoldingCarriageReturn", {}, "A\rB\nC\nD\n",
                    "La riga 1 dell'input standard contiene un a capo all'interno del nome."},
        RefusalCase{"UnknownOption", {"--stampa", "X", "A", "B"}, "",
                    "Opzione sconosciuta: \"--stampa\"."},
        RefusalCase{"UnknownOptionNotUtf8", {"A", "B", "-\xFF"}, "",
                    "Opzione sconosciuta nell'argomento 3."},
        RefusalCase{"StampWithoutValue", {"A", "B", "--stamp"}, "",
                    "L'opzione --stamp richiede un valore."},
        RefusalCase{"StampNotUtf8", {"--stamp", "\xFF", "A", "B"}, "",
                    "Il valore di --stamp non \xC3\xA8 testo UTF-8 valido."},
        RefusalCase{"StampHoldingLineBreak", {"--stamp=15/12\n2026", "A", "B"}, "",
                    "Il valore di --stamp contiene un a capo."},
        RefusalCase{"UnknownFormat", {"--formato", "xml", "A", "B"}, "",
                    "Formato sconosciuto: \"xml\". I formati sono testo, csv, json, ics, pdf e html."},
        RefusalCase{"FormatNamesAreLowerCase", {"A", "B", "--formato=CSV"}, "",
                    "Formato sconosciuto: \"CSV\". I formati sono testo, csv, json, ics, pdf e html."},
        RefusalCase{"EmptyFormat", {"--formato=", "A", "B"}, "",
                    "Formato sconosciuto: \"\". I formati sono testo, csv, json, ics, pdf e html."},
        RefusalCase{"UnknownFormatBeforeHelp", {"--formato", "odt", "--help"}, "",
                    "Formato sconosciuto: \"odt\". I formati sono testo, csv, json, ics, pdf e html."},
        RefusalCase{"FormatNotUtf8", {"--formato=\xFF", "A", "B"}, "",
                    "Formato sconosciuto. I formati sono testo, csv, json, ics, pdf e html."},
        RefusalCase{"FormatWithoutValue", {"A", "B", "--formato"}, "",
                    "L'opzione --formato richiede un valore."},
        RefusalCase{"FormatWithTooFewTeams", {"--formato", "json", "A"}, "",
                    "Numero di squadre non valido: 1. Un campionato richiede da 2 a 40 squadre."}),
    sferandi::testing::CaseName());

// ---------------------------------------------------------------------------
// Whatever arrives, the driver ends cleanly: either a calendar and status 0,
// or a message, no calendar and status 2. A crash, a sanitizer report or a
// half-written calendar fails.

struct JunkCase {
    std::string name;
    std::vector<std::string> arguments;
    std::string standardInput;

    // The rows hold up to megabytes of binary data, so a failure shows just the name.
    friend void PrintTo(const JunkCase& c, std::ostream* os) { *os << c.name; }
};

class JunkInput : public ::testing::TestWithParam<JunkCase> {};

// The rows do not say which ending they expect; both are accepted, as long as status, standard
// output and standard error agree with each other.
TEST_P(JunkInput, EndsWithACalendarOrAMessage) {
    const JunkCase& c = GetParam();
    const ProcessOutcome outcome = RunDriver(c.arguments, c.standardInput);
    ASSERT_TRUE(outcome.exited) << "ended by signal " << outcome.signal;
    if (outcome.exitStatus == 0) {
        EXPECT_EQ(outcome.standardError, "");
        EXPECT_TRUE(outcome.standardOutput.starts_with("===================================\n"));
        // The report closes with a separator line, so output cut short before it fails here. The
        // line end in front requires a line of its own.
        EXPECT_TRUE(outcome.standardOutput.ends_with("\n===================================\n"));
    } else {
        // Status 1 is not accepted either: a bad input must be refused as such and not end as a
        // failed run.
        EXPECT_EQ(outcome.exitStatus, kExitUsage) << outcome.standardError;
        EXPECT_EQ(outcome.standardOutput, "");
        EXPECT_TRUE(outcome.standardError.starts_with(kMessagePrefix)) << outcome.standardError;
    }
}

// Reproducible bytes of every value, line ends included.
std::string Junk(std::size_t size, std::uint32_t seed, bool withNul) {
    std::string bytes;
    for (std::size_t i = 0; i < size; ++i) {
        // The product wraps modulo 2^32, which is well defined for unsigned numbers, so a seed
        // gives the same bytes on each machine.
        seed = seed * 1664525u + 1013904223u;
        // Takes the top eight bits, because the low bits of such a generator repeat after a short
        // period.
        const auto byte = static_cast<char>(seed >> 24);
        // An argument ends at its first NUL, so without the replacement a junk argument could
        // arrive shorter than it was made. The '?' keeps the length at size.
        bytes.push_back(withNul || byte != '\0' ? byte : '?');
    }
    return bytes;
}

// Twelve arguments lie within the 2 to 40 teams allowed, so the count alone does not refuse them.
// Each has its own seed and so its own bytes.
std::vector<std::string> JunkArguments() {
    std::vector<std::string> arguments;
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        arguments.push_back(Junk(40, seed, false));
    }
    return arguments;
}

std::string ManyCharactersPerLine() {
    std::string text;
    for (int line = 0; line < 5; ++line) {
        text += std::string(200'000, static_cast<char>('a' + line)) + "\r\n";
    }
    return text;
}

// The inputs reach 4,194,304 bytes in one line and 1,000,000 empty lines, while 100,000 names go
// far past the limit of 40. CutOffCharacters holds two bytes of a three-byte character, three of a
// four-byte one and a lone lead byte at the very end, where a decoder could read past the input.
// The s suffix keeps the NUL bytes of the first row, which a plain literal would cut at "A".
INSTANTIATE_TEST_SUITE_P(
    Driver, JunkInput,
    ::testing::Values(
        JunkCase{"NulBytesInsideNames", {}, "A\0B\nC\0\0D\n\0\0\0\n"s},
        JunkCase{"BinaryBytes", {}, Junk(256 * 1024, 7, true)},
        JunkCase{"BinaryBytesWithoutLineEnds", {}, Junk(4096, 9, false)},
        JunkCase{"BinaryArguments", JunkArguments(), ""},
        JunkCase{"OneHugeLine", {}, std::string(4 * 1024 * 1024, 'x')},
        JunkCase{"HugeLines", {}, ManyCharactersPerLine()},
        JunkCase{"MillionEmptyLines", {}, std::string(1'000'000, '\n')},
        JunkCase{"HundredThousandNames", {}, Lines(Numbered("Squadra ", 100'000))},
        JunkCase{"CutOffCharacters", {}, "\xE2\x82\n\xF0\x9F\x98\n\xC3"}),
    sferandi::testing::CaseName());

}  // namespace
