// Whole runs of the driver made in-process, through the function main()
// calls: the calendar each invocation writes, the format and options it
// picks, the help, the refusals and their messages, and whatever bytes
// arrive. What only the real process shows is in the process tests.

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdint>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "CaseName.h"
#include "DriverRun.h"
#include "ExpectedReport.h"
#include "InProcessDriver.h"
#include "RepeatedText.h"
#include "RowInput.h"
#include "RunContext.h"
#include "SeasonFixtures.h"

namespace sferandi::testing {

namespace {

using namespace std::string_literals;
using cli::DriverRun;
using cli::OutputFormat;

const std::string kMessagePrefix = "sferandi-calendario: ";
// The moment a run stamped "X" gives its iCalendar events.
const QDateTime kStampedX = outputs::StampedContext("X").generated;
constexpr int kExitUsage = 2;
constexpr int kExitIncomplete = 3;

std::vector<std::string> Numbered(std::string_view stem, int count) {
    std::vector<std::string> names;
    for (int i = 1; i <= count; ++i) {
        names.push_back(std::string(stem) + std::to_string(i));
    }
    return names;
}

std::string Lines(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) {
        text += name + "\n";
    }
    return text;
}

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
    std::string fixture;
    std::string stamp;
    std::vector<std::string> teams;  // in team-index order, as printed
    int exitStatus = 0;              // 3 for a calendar that ends in ERRORE

    friend void PrintTo(const CalendarCase& c, std::ostream* os) { *os << c.name; }
};

class CalendarWritten : public ::testing::TestWithParam<CalendarCase> {};

// Nine teams by the classic method fail on their eighth matchday: standard
// error says so, whatever the format.
const std::string kNineTeamsIncomplete =
    "sferandi-calendario: Calendario incompleto: il metodo classico non trova le partite della "
    "giornata 8 su 9; con --metodo berger il calendario si completa con ogni numero di "
    "squadre da 2 a 40.\n";

// The run wrote `expected` to standard output, nothing to standard error
// (but the notice of a calendar that ends in ERRORE, all of nine teams
// here), and ended with `exitStatus`.
void ExpectWritten(const DriverRun& run, const std::string& expected, int exitStatus) {
    EXPECT_EQ(run.exitStatus, exitStatus);
    EXPECT_EQ(run.standardError, exitStatus == kExitIncomplete ? kNineTeamsIncomplete : "");
    EXPECT_EQ(run.standardOutput, expected);
}

TEST_P(CalendarWritten, PrintsTheWholeReportAndItsStatus) {
    const CalendarCase& c = GetParam();
    ExpectWritten(RunInProcess(c.arguments, c.standardInput),
                  ExpectedReport(c.fixture, c.stamp, c.teams), c.exitStatus);
}

// The longest names: 255 characters as the window's field counts them,
// in UTF-16 units, so an emoji counts twice.
const std::string kLongestAsciiName(255, 'x');
const std::string kLongestEuroName = Repeated("\xE2\x82\xAC", 255);  // 765 bytes
const std::string kLongestEmojiName = Repeated("\xF0\x9F\x98\x80", 127) + "x";

const std::vector<std::string> kNineUnsorted = {"Ivrea",  "Hellas",   "Genoa",
                                                "Fiorentina", "Empoli", "Dolomiti",
                                                "Cagliari", "Bari",   "Atalanta"};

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
        CalendarCase{"LongestNamesAsArguments",
                     {"--stamp", "X", kLongestAsciiName, kLongestEuroName, kLongestEmojiName}, "",
                     "three_teams.txt", "X", {kLongestAsciiName, kLongestEuroName, kLongestEmojiName}},
        // The byte-order mark and the CR of a CR LF are not part of the line.
        CalendarCase{"LongestNamesOnStandardInput", {"--stamp", "X"},
                     "\xEF\xBB\xBF" + kLongestEuroName + "\r\n" + kLongestEmojiName + "\r\n" +
                         kLongestAsciiName,
                     "three_teams.txt", "X", {kLongestEuroName, kLongestEmojiName, kLongestAsciiName}},
        CalendarCase{"TabInsideANameKept", {"--stamp", "X", "A\tB", "C", "D"}, "",
                     "three_teams.txt", "X", {"A\tB", "C", "D"}},
        CalendarCase{"BlankLinesAreNoNames", {"--stamp", "X"},
                     "\n\n" + Lines(Numbered("S", 3)) + Lines(std::vector<std::string>(60, " \t")),
                     "three_teams.txt", "X", Numbered("S", 3)},
        CalendarCase{"NineTeamsEndInErrore", WithStampX(kNineUnsorted), "", "nine_teams.txt",
                     "X", kNineUnsorted, kExitIncomplete},
        CalendarCase{"NineTeamsFromStandardInput", {"--stamp", "X"}, Lines(kNineUnsorted),
                     "nine_teams.txt", "X", kNineUnsorted, kExitIncomplete}),
    CaseName());

// --formato picks what reaches standard output: the same text the format's
// writer makes of the same names (its content is tested on its own).
struct FormatCase {
    std::string name;
    std::vector<std::string> arguments;
    std::string standardInput;
    OutputFormat format;
    std::vector<std::string> teams;
    int exitStatus = 0;

    friend void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.name; }
};

class FormatChosen : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatChosen, WritesThatFormatAndItsStatus) {
    const FormatCase& c = GetParam();
    ExpectWritten(RunInProcess(c.arguments, c.standardInput),
                  Written(c.format, c.teams, "X", {}, std::nullopt, kStampedX).text, c.exitStatus);
}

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
                   "", OutputFormat::kJson, {"A", "B", "C", "D", "E", "F", "G", "H", "I"},
                   kExitIncomplete},
        FormatCase{"NineTeamsCsv", WithStampX({"--formato=csv", "A", "B", "C", "D", "E", "F", "G",
                                               "H", "I"}),
                   "", OutputFormat::kCsv, {"A", "B", "C", "D", "E", "F", "G", "H", "I"},
                   kExitIncomplete},
        FormatCase{"Spreadsheet", {"--formato", "xlsx", "--stamp", "X", "--", "=1+1", "-B", "C"},
                   "", OutputFormat::kXlsx, {"=1+1", "-B", "C"}},
        FormatCase{"NineTeamsSpreadsheet",
                   WithStampX({"--formato=xlsx", "A", "B", "C", "D", "E", "F", "G", "H", "I"}),
                   "", OutputFormat::kXlsx, {"A", "B", "C", "D", "E", "F", "G", "H", "I"},
                   kExitIncomplete}),
    CaseName());

// The method, the return leg, the summary, the one team and the dates reach
// the writers as given.
struct OptionsCase {
    std::string name;
    std::vector<std::string> arguments;
    OutputFormat format;
    Method method;
    ReturnLeg returnLeg;
    bool teamSummary;
    std::optional<std::int32_t> onlyTeam = std::nullopt;
    // The first of the weekly matchdays, as --inizio gives it.
    std::optional<QDate> start = std::nullopt;

    friend void PrintTo(const OptionsCase& c, std::ostream* os) { *os << c.name; }
};

class CalendarOptionsChosen : public ::testing::TestWithParam<OptionsCase> {};

TEST_P(CalendarOptionsChosen, WritesThatCalendarAndExitsZero) {
    const OptionsCase& c = GetParam();
    const std::vector<std::string> teams = {"A", "B", "C", "D", "E"};
    std::vector<std::string> arguments = WithStampX(c.arguments);
    arguments.insert(arguments.end(), teams.begin(), teams.end());
    ReportOptions options;
    options.calendar.method = c.method;
    options.calendar.returnLeg = c.returnLeg;
    options.teamSummary = c.teamSummary;
    options.onlyTeam = c.onlyTeam;
    std::optional<season::SeasonDates> dates;
    if (c.start) {
        dates = WeeklyDates(*c.start, MatchdayCount(static_cast<int>(teams.size()), c.returnLeg));
    }
    ExpectWritten(RunInProcess(arguments),
                  Written(c.format, teams, "X", options, dates, kStampedX).text, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Driver, CalendarOptionsChosen,
    ::testing::Values(
        OptionsCase{"ClassicByName", {"--metodo", "classico"}, OutputFormat::kText,
                    Method::kClassic, ReturnLeg::kNone, false},
        OptionsCase{"Berger", {"--metodo=berger"}, OutputFormat::kText, Method::kBerger,
                    ReturnLeg::kNone, false},
        OptionsCase{"ReturnLegMirroredByDefault", {"--andata-ritorno"}, OutputFormat::kText,
                    Method::kClassic, ReturnLeg::kMirrored, false},
        OptionsCase{"ReturnLegMirroredByName", {"--andata-ritorno=speculare", "--metodo", "berger", "--formato", "csv"},
                    OutputFormat::kCsv, Method::kBerger, ReturnLeg::kMirrored, false},
        OptionsCase{"ReturnLegFide", {"--metodo", "berger", "--andata-ritorno=fide", "--formato=json"},
                    OutputFormat::kJson, Method::kBerger, ReturnLeg::kFide, false},
        OptionsCase{"Summary", {"--riepilogo", "--metodo", "berger"}, OutputFormat::kText,
                    Method::kBerger, ReturnLeg::kNone, true},
        OptionsCase{"SummaryLeavesCsvAlone", {"--riepilogo", "--formato", "csv"}, OutputFormat::kCsv,
                    Method::kClassic, ReturnLeg::kNone, true},
        OptionsCase{"DatedCalendarOfOneTeam",
                    {"--formato", "json", "--inizio", "2027-01-10", "--squadra", "C"},
                    OutputFormat::kJson, Method::kClassic, ReturnLeg::kNone, false, 2,
                    QDate(2027, 1, 10)},
        OptionsCase{"DatedReturnLegInText", {"--andata-ritorno", "--inizio=2027-01-10"},
                    OutputFormat::kText, Method::kClassic, ReturnLeg::kMirrored, false,
                    std::nullopt, QDate(2027, 1, 10)}),
    CaseName());

// A season for twenty clubs: 38 matchdays, none failed, and a summary in
// which every team has 19 home and 19 away matches.
TEST(SeasonOfTwentyClubs, BergerWithReturnLegAndSummary) {
    std::vector<std::string> arguments = {"--metodo", "berger", "--andata-ritorno", "--riepilogo"};
    const std::vector<std::string> clubs = Numbered("Club ", 20);
    arguments.insert(arguments.end(), clubs.begin(), clubs.end());
    const DriverRun run = RunInProcess(arguments);
    EXPECT_EQ(run.exitStatus, 0);
    const std::string& text = run.standardOutput;
    EXPECT_EQ(text.find("ERRORE"), std::string::npos);
    EXPECT_NE(text.find("\nGiornata: 38 (ritorno)\n"), std::string::npos);
    EXPECT_EQ(text.find("\nGiornata: 39"), std::string::npos);
    const std::regex summaryLine(": casa (\\d+), trasferta (\\d+), riposi 0, break \\d+, serie massima \\d+\n");
    int teams = 0;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), summaryLine);
         it != std::sregex_iterator(); ++it, ++teams) {
        EXPECT_EQ((*it)[1], "19");
        EXPECT_EQ((*it)[2], "19");
    }
    EXPECT_EQ(teams, 20);
}

// ---------------------------------------------------------------------------
// Help.

TEST(CalendarHelp, PrintsItalianUsageAndExitsZero) {
    const std::vector<std::vector<std::string>> invocations = {
        {"--help"}, {"-h"}, {"A", "--help", "--option-not-reached"}};
    for (const auto& arguments : invocations) {
        SCOPED_TRACE(arguments.front());
        const DriverRun run = RunInProcess(arguments);
        EXPECT_EQ(run.exitStatus, 0);
        EXPECT_EQ(run.standardError, "");
        const std::string& usage = run.standardOutput;
        EXPECT_TRUE(usage.starts_with(
            "Uso: sferandi-calendario [OPZIONE...] [--] [SQUADRA...]\n"))
            << usage;
        EXPECT_NE(usage.find("input standard, una per riga"), std::string::npos) << usage;
        EXPECT_NE(usage.find("da 2 a 40"), std::string::npos) << usage;
        EXPECT_NE(usage.find("--stamp=TESTO"), std::string::npos) << usage;
        EXPECT_NE(usage.find("--formato=FORMATO"), std::string::npos) << usage;
        EXPECT_NE(usage.find("255 caratteri"), std::string::npos) << usage;
        EXPECT_NE(usage.find("\n  3  "), std::string::npos) << "exit statuses: " << usage;
        EXPECT_EQ(usage.find("====="), std::string::npos) << "help must not run the calendar";
    }
}

// The help's examples, run as the help writes them (a trailing "\\"
// continues a line; "< file" is the names on standard input, "> file" is
// standard output), so that none goes stale; and the date, team and print
// options each have one.
TEST(CalendarHelp, EveryExampleRuns) {
    const std::string usage = RunInProcess({"--help"}).standardOutput;
    const std::size_t examples = usage.find("Esempi");
    ASSERT_NE(examples, std::string::npos) << usage;
    std::istringstream lines(usage.substr(examples));
    std::string line;
    std::getline(lines, line);
    std::vector<std::string> commands;
    bool continued = false;
    // The examples run up to the first empty line.
    while (std::getline(lines, line) && !line.empty()) {
        if (continued) {
            commands.back() += " " + line;
        } else {
            commands.push_back(line);
        }
        continued = line.ends_with(" \\");
        if (continued) {
            commands.back().resize(commands.back().size() - 2);
        }
    }
    for (const std::string option :
         {"--metodo", "--andata-ritorno", "--riepilogo", "--inizio", "--cadenza", "--salta", "--ora",
          "--fuso", "--durata", "--squadra", "--salva-stagione", "--stagione", "--separatore",
          "--stampa", "--carta"}) {
        EXPECT_TRUE(std::any_of(commands.begin(), commands.end(),
                                [&](const std::string& command) {
                                    return command.find(option + " ") != std::string::npos ||
                                           command.find(option + "=") != std::string::npos;
                                }))
            << "no example of " << option;
    }
    // The season file an example saves, another reads: in a folder of its own.
    QTemporaryDir folder;
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder.path()));
    for (const std::string& command : commands) {
        SCOPED_TRACE(command);
        std::istringstream words(command);
        std::string word;
        words >> word;
        ASSERT_EQ(word, "sferandi-calendario");
        std::vector<std::string> arguments;
        while (words >> word) {
            if (word == "<" || word == ">") {
                words >> word;  // the file's name
            } else if (word.size() >= 2 && word.front() == '"' && word.back() == '"') {
                arguments.push_back(word.substr(1, word.size() - 2));  // as the shell reads it
            } else {
                arguments.push_back(word);
            }
        }
        const DriverRun run = RunInProcess(arguments, "Atalanta\nBologna\nCagliari\n");
        EXPECT_EQ(run.exitStatus, 0);
        EXPECT_EQ(run.standardError, "");
        // The spreadsheet is a zip archive: its names are compressed.
        if (run.format == OutputFormat::kXlsx) {
            EXPECT_TRUE(run.standardOutput.starts_with("PK\x03\x04"));
        } else if (run.pdf) {
            // A PDF is left for main() to paint, from the season planned.
            EXPECT_EQ(run.pdf->season.teams.at(1), "Bologna");
        } else {
            EXPECT_NE(run.standardOutput.find("Bologna"), std::string::npos);
        }
    }
    QDir::setCurrent(previous);
}

// ---------------------------------------------------------------------------
// Invocations refused: a message on standard error, nothing on standard
// output, exit status 2.

struct RefusalCase {
    std::string name;
    std::vector<std::string> arguments;
    RowInput standardInput;
    std::string message;

    friend void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }
};

class InvocationRefused : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(InvocationRefused, ExplainsOnStandardErrorAndWritesNoCalendar) {
    const RefusalCase& c = GetParam();
    const DriverRun run = RunInProcess(c.arguments, c.standardInput());
    EXPECT_EQ(run.exitStatus, kExitUsage);
    EXPECT_EQ(run.standardOutput, "");
    EXPECT_EQ(run.standardError,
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
                    "Numero di squadre non valido: pi\xC3\xB9 di 40. Un campionato richiede da 2 "
                    "a 40 squadre."},
        RefusalCase{"HundredThousandLinesOnStandardInput", {},
                    RowInput::MadeBy([] { return Lines(Numbered("S", 100'000)); }),
                    "Numero di squadre non valido: pi\xC3\xB9 di 40. Un campionato richiede da 2 "
                    "a 40 squadre."},
        RefusalCase{"ArgumentOf256Characters", {"A", std::string(256, 'x')}, "",
                    "L'argomento 2 supera i 255 caratteri ammessi per un nome."},
        RefusalCase{"ArgumentOf128Emoji", {"A", Repeated("\xF0\x9F\x98\x80", 128)}, "",
                    "L'argomento 2 supera i 255 caratteri ammessi per un nome."},
        RefusalCase{"ArgumentOf100000Bytes", {"A", std::string(100'000, 'x')}, "",
                    "L'argomento 2 supera i 255 caratteri ammessi per un nome."},
        RefusalCase{"LineOf256Characters", {}, "A\n" + Repeated("\xC3\xA8", 256) + "\nC\n",
                    "La riga 2 dell'input standard supera i 255 caratteri ammessi per un nome."},
        RefusalCase{"BlanksAroundANameCount", {}, "A\n" + std::string(250, 'x') + "      \n",
                    "La riga 2 dell'input standard supera i 255 caratteri ammessi per un nome."},
        RefusalCase{"ZeroBytes", {}, RowInput::MadeBy([] { return std::string(8 << 20, '\0'); }),
                    "La riga 1 dell'input standard supera i 255 caratteri ammessi per un nome."},
        RefusalCase{"NulInsideName", {}, "A\0B\nC\n"s,
                    "La riga 1 dell'input standard contiene un carattere di controllo "
                    "all'interno del nome."},
        RefusalCase{"Utf16WithoutByteOrderMark", {}, "R\0o\0m\0a\0\n\0L\0a\0z\0i\0o\0\n\0"s,
                    "La riga 1 dell'input standard contiene un carattere di controllo "
                    "all'interno del nome."},
        RefusalCase{"EscapeSequenceInArgument", {"A\x1B[31mB", "C"}, "",
                    "L'argomento 1 contiene un carattere di controllo all'interno del nome."},
        RefusalCase{"ByteOrderMarkAfterTheStart", {}, "A\n\xEF\xBB\xBF" "B\n",
                    "La riga 2 dell'input standard inizia con un segno di ordine dei byte (BOM), "
                    "che non fa parte di un nome."},
        RefusalCase{"LineSeparatorInsideArgument", {"A", "Due\xE2\x80\xA8Righe"}, "",
                    "L'argomento 2 contiene un a capo all'interno del nome."},
        RefusalCase{"FirstBadLineWins", {}, "A\nB\x7F\n\xFF\n" + Lines(Numbered("S", 50)),
                    "La riga 2 dell'input standard contiene un carattere di controllo "
                    "all'interno del nome."},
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
        RefusalCase{"UnknownOption", {"--stampante", "X", "A", "B"}, "",
                    "Opzione sconosciuta: \"--stampante\"."},
        RefusalCase{"UnknownOptionNotUtf8", {"A", "B", "-\xFF"}, "",
                    "Opzione sconosciuta nell'argomento 3."},
        RefusalCase{"StampWithoutValue", {"A", "B", "--stamp"}, "",
                    "L'opzione --stamp richiede un valore."},
        RefusalCase{"StampNotUtf8", {"--stamp", "\xFF", "A", "B"}, "",
                    "Il valore di --stamp non \xC3\xA8 testo UTF-8 valido."},
        RefusalCase{"StampHoldingLineBreak", {"--stamp=15/12\n2026", "A", "B"}, "",
                    "Il valore di --stamp contiene un a capo."},
        RefusalCase{"NameOf256Characters", {"--nome", std::string(256, 'x'), "A", "B"}, "",
                    "Il valore di --nome supera i 255 caratteri ammessi per un nome."},
        RefusalCase{"NameOnTwoLines", {"--nome=Allievi\nprovinciali", "A", "B"}, "",
                    "Il valore di --nome contiene un a capo all'interno del nome."},
        RefusalCase{"NameHoldingAnEscapeSequence", {"--nome", "Allievi\x1B[2J", "A", "B"}, "",
                    "Il valore di --nome contiene un carattere di controllo all'interno del "
                    "nome."},
        RefusalCase{"NameNotUtf8", {"--nome", "Citt\xC3", "A", "B"}, "",
                    "Il valore di --nome non è testo UTF-8 valido."},
        RefusalCase{"NameWithoutValue", {"A", "B", "--nome"}, "",
                    "L'opzione --nome richiede un valore."},
        RefusalCase{"UnknownFormat", {"--formato", "xml", "A", "B"}, "",
                    "Formato sconosciuto: \"xml\". I formati sono testo, csv, json, ics, pdf, html e xlsx."},
        RefusalCase{"FormatNamesAreLowerCase", {"A", "B", "--formato=CSV"}, "",
                    "Formato sconosciuto: \"CSV\". I formati sono testo, csv, json, ics, pdf, html e xlsx."},
        RefusalCase{"EmptyFormat", {"--formato=", "A", "B"}, "",
                    "Formato sconosciuto: \"\". I formati sono testo, csv, json, ics, pdf, html e xlsx."},
        RefusalCase{"UnknownFormatBeforeHelp", {"--formato", "odt", "--help"}, "",
                    "Formato sconosciuto: \"odt\". I formati sono testo, csv, json, ics, pdf, html e xlsx."},
        RefusalCase{"FormatNotUtf8", {"--formato=\xFF", "A", "B"}, "",
                    "Formato sconosciuto. I formati sono testo, csv, json, ics, pdf, html e xlsx."},
        RefusalCase{"FormatWithoutValue", {"A", "B", "--formato"}, "",
                    "L'opzione --formato richiede un valore."},
        RefusalCase{"SeparatorNeitherCommaNorSemicolon",
                    {"--formato", "csv", "--separatore", "|", "A", "B"}, "",
                    "Separatore sconosciuto: \"|\". I separatori sono \",\" e \";\"."},
        RefusalCase{"SeparatorOfTwoCharacters", {"--formato=csv", "--separatore=;;", "A", "B"}, "",
                    "Separatore sconosciuto: \";;\". I separatori sono \",\" e \";\"."},
        RefusalCase{"SeparatorTab", {"--formato=csv", "--separatore=\t", "A", "B"}, "",
                    "Separatore sconosciuto: \"\t\". I separatori sono \",\" e \";\"."},
        RefusalCase{"SeparatorWithoutCsv", {"--separatore", ";", "A", "B"}, "",
                    "L'opzione --separatore vale solo con --formato csv."},
        RefusalCase{"SeparatorWithTheSpreadsheet", {"--formato", "xlsx", "--separatore=,", "A", "B"},
                    "", "L'opzione --separatore vale solo con --formato csv."},
        RefusalCase{"PrintWithoutThePdf", {"--stampa", "squadre", "A", "B"}, "",
                    "L'opzione --stampa vale solo con --formato pdf."},
        RefusalCase{"PrintWithTheHtml", {"--formato=html", "--stampa=calendario", "A", "B"}, "",
                    "L'opzione --stampa vale solo con --formato pdf."},
        RefusalCase{"UnknownPrint", {"--formato=pdf", "--stampa", "poster", "A", "B"}, "",
                    "Stampa sconosciuta: \"poster\". Le stampe sono calendario, squadre e "
                    "manifesto."},
        RefusalCase{"PaperWithoutThePoster", {"--formato=pdf", "--carta", "A3", "A", "B"}, "",
                    "L'opzione --carta vale solo con --stampa manifesto."},
        RefusalCase{"PaperForTheClubs",
                    {"--formato=pdf", "--stampa=squadre", "--carta=A4", "A", "B"}, "",
                    "L'opzione --carta vale solo con --stampa manifesto."},
        RefusalCase{"UnknownPaper", {"--formato=pdf", "--stampa=manifesto", "--carta=A5", "A", "B"},
                    "", "Carta sconosciuta: \"A5\". Le carte sono A4 e A3."},
        RefusalCase{"UnknownMethod", {"--metodo", "round-robin", "A", "B"}, "",
                    "Metodo sconosciuto: \"round-robin\". I metodi sono classico e berger."},
        RefusalCase{"MethodWithoutValue", {"A", "B", "--metodo"}, "",
                    "L'opzione --metodo richiede un valore."},
        RefusalCase{"UnknownReturnLeg", {"--andata-ritorno=doppio", "A", "B"}, "",
                    "Girone di ritorno sconosciuto: \"doppio\". I gironi di ritorno sono "
                    "speculare e fide."},
        RefusalCase{"SummaryTakesNoValue", {"--riepilogo=si", "A", "B"}, "",
                    "L'opzione --riepilogo non accetta valori."},
        RefusalCase{"FormatWithTooFewTeams", {"--formato", "json", "A"}, "",
                    "Numero di squadre non valido: 1. Un campionato richiede da 2 a 40 squadre."},
        RefusalCase{"StartInAnotherShape", {"--inizio", "10/01/2027", "A", "B"}, "",
                    "Data di --inizio non valida: \"10/01/2027\". Scrivere una data esistente "
                    "nella forma AAAA-MM-GG."},
        RefusalCase{"StartThatDoesNotExist", {"--inizio=2027-02-29", "A", "B"}, "",
                    "Data di --inizio non valida: \"2027-02-29\". Scrivere una data esistente "
                    "nella forma AAAA-MM-GG."},
        RefusalCase{"StartNotUtf8", {"--inizio", "\xFF", "A", "B"}, "",
                    "Data di --inizio non valida. Scrivere una data esistente nella forma "
                    "AAAA-MM-GG."},
        RefusalCase{"CadenceZero", {"--inizio", "2027-01-10", "--cadenza", "0", "A", "B"}, "",
                    "Cadenza non valida: \"0\". Indicare un numero intero di giorni da 1 a 365."},
        RefusalCase{"CadenceWithSign", {"--inizio", "2027-01-10", "--cadenza=+7", "A", "B"}, "",
                    "Cadenza non valida: \"+7\". Indicare un numero intero di giorni da 1 a 365."},
        RefusalCase{"CadenceHuge", {"--inizio", "2027-01-10", "--cadenza", "99999999999", "A", "B"},
                    "",
                    "Cadenza non valida: \"99999999999\". Indicare un numero intero di giorni da 1 "
                    "a 365."},
        RefusalCase{"SkipListWithABadDate",
                    {"--inizio", "2027-01-10", "--salta", "2027-01-17,2027-13-01", "A", "B"}, "",
                    "Data di --salta non valida: \"2027-13-01\". Scrivere date esistenti nella "
                    "forma AAAA-MM-GG, separate da virgole."},
        RefusalCase{"SkipListEndingInAComma",
                    {"--inizio", "2027-01-10", "--salta", "2027-01-17,", "A", "B"}, "",
                    "Data di --salta non valida: \"\". Scrivere date esistenti nella forma "
                    "AAAA-MM-GG, separate da virgole."},
        RefusalCase{"KickOffOutOfRange", {"--inizio", "2027-01-10", "--ora", "24:00", "A", "B"}, "",
                    "Ora non valida: \"24:00\". Scrivere l'ora nella forma HH:MM, da 00:00 a "
                    "23:59."},
        RefusalCase{"UnknownZone",
                    {"--inizio", "2027-01-10", "--ora", "15:00", "--fuso", "Europe/Roma", "A", "B"},
                    "",
                    "Fuso orario sconosciuto: \"Europe/Roma\". Indicare un fuso IANA, per esempio "
                    "Europe/Rome."},
        RefusalCase{"EmptyZone", {"--fuso=", "A", "B"}, "",
                    "Fuso orario sconosciuto: \"\". Indicare un fuso IANA, per esempio "
                    "Europe/Rome."},
        RefusalCase{"DurationZero",
                    {"--inizio", "2027-01-10", "--ora", "15:00", "--durata", "0", "A", "B"}, "",
                    "Durata non valida: \"0\". Indicare un numero intero di minuti da 1 a 1440."},
        RefusalCase{"CadenceWithoutStart", {"--cadenza", "14", "A", "B"}, "",
                    "L'opzione --cadenza richiede --inizio."},
        RefusalCase{"KickOffWithoutStart", {"--ora", "15:00", "A", "B"}, "",
                    "L'opzione --ora richiede --inizio."},
        RefusalCase{"ZoneWithoutKickOff",
                    {"--inizio", "2027-01-10", "--fuso", "Europe/Rome", "A", "B"}, "",
                    "L'opzione --fuso richiede --ora o --orario-casa."},
        RefusalCase{"IcsWithoutStart", {"--formato", "ics", "A", "B"}, "",
                    "Il formato ics richiede le date: indicare --inizio."},
        RefusalCase{"KickOffInTheHourSkippedBySummerTime",
                    {"--inizio", "2027-03-21", "--andata-ritorno", "--ora", "02:30", "--fuso",
                     "Europe/Rome", "A", "B"},
                    "",
                    "L'ora 02:30 del giorno 2027-03-28 non esiste nel fuso Europe/Rome (cambio "
                    "dell'ora): scegliere un'altra ora."},
        RefusalCase{"MatchdaysBeyondYear9999", {"--inizio", "9999-12-19", "A", "B", "C", "D"}, "",
                    "Le date delle giornate devono cadere tra il 2 gennaio 0001 e il 29 dicembre "
                    "9999: con --inizio 9999-12-19 le giornate andrebbero dal 9999-12-19 al "
                    "10000-01-02."},
        RefusalCase{"CalendarFilePastTheYear3000",
                    {"--formato", "ics", "--inizio", "3000-12-24", "A", "B", "C", "D"}, "",
                    "Il formato ics non ammette partite che finiscono dopo il 31 dicembre 3000: "
                    "l'ultima giornata cade il 3001-01-07."},
        RefusalCase{"CalendarFileEndingAfterTheYear3000",
                    {"--formato", "ics", "--inizio", "3000-12-31", "--ora", "23:30", "--fuso",
                     "UTC", "A", "B"},
                    "",
                    "Il formato ics non ammette partite che finiscono dopo il 31 dicembre 3000: "
                    "l'ultima giornata cade il 3000-12-31."},
        RefusalCase{"ReturnLegValueWrittenWithASpace",
                    {"--metodo=berger", "--andata-ritorno", "fide", "A", "B", "C", "D"}, "",
                    "Il valore di --andata-ritorno va unito con \"=\": scrivere "
                    "--andata-ritorno=fide. Se \"fide\" \xC3\xA8 una squadra, metterla dopo -- "
                    "o prima dell'opzione."},
        RefusalCase{"SeedWrittenWithASpaceNamesOnStandardInput",
                    {"--metodo=berger", "--sorteggio", "20261215"}, "A\nB\nC\n",
                    "Il valore di --sorteggio va unito con \"=\": scrivere --sorteggio=20261215. "
                    "Se \"20261215\" \xC3\xA8 una squadra, metterla dopo -- o prima "
                    "dell'opzione."},
        RefusalCase{"MadeUpZoneThatQtReadsAsUtc",
                    {"--inizio", "2027-07-04", "--ora", "15:00", "--fuso", "Roma", "A", "B"}, "",
                    "Fuso orario sconosciuto: \"Roma\". Indicare un fuso IANA, per esempio "
                    "Europe/Rome."},
        RefusalCase{"StampWithTerminalEscape", {"--stamp", "\x1B[31mX\x07", "A", "B"}, "",
                    "Il valore di --stamp contiene un carattere di controllo."},
        RefusalCase{"EscapeInABadValueIsShownEscaped", {"--metodo", "\x1B[31mX", "A", "B"}, "",
                    "Metodo sconosciuto: \"\\x1B[31mX\". I metodi sono classico e berger."},
        RefusalCase{"TeamNotInTheList", {"--squadra", "Z", "A", "B"}, "",
                    "Nessuna squadra si chiama \"Z\"."},
        RefusalCase{"TeamNameNotUtf8", {"--squadra", "\xFF", "A", "B"}, "",
                    "Nessuna squadra ha il nome dato a --squadra."},
        RefusalCase{"TeamNameShared", {"--squadra", "A", "A", "B", " A"}, "",
                    "Pi\xC3\xB9 squadre si chiamano \"A\": --squadra deve indicarne una sola."}),
    CaseName());

// ---------------------------------------------------------------------------
// What the PDF prints: --stampa and --carta reach the job main() paints.

struct PrintCase {
    std::string name;
    std::vector<std::string> options;
    sferandi::outputs::PrintSheet sheet;
    std::optional<sferandi::outputs::Paper> paper;

    friend void PrintTo(const PrintCase& c, std::ostream* os) { *os << c.name; }
};

class PrintChosen : public ::testing::TestWithParam<PrintCase> {};

TEST_P(PrintChosen, ReachesThePdfJob) {
    const PrintCase& c = GetParam();
    std::vector<std::string> arguments = {"--formato", "pdf"};
    arguments.insert(arguments.end(), c.options.begin(), c.options.end());
    arguments.insert(arguments.end(), {"A", "B", "C"});
    const DriverRun run = RunInProcess(arguments);
    ASSERT_EQ(run.exitStatus, 0) << run.standardError;
    ASSERT_TRUE(run.pdf.has_value());
    EXPECT_EQ(run.pdf->context.print.sheet, c.sheet);
    EXPECT_EQ(run.pdf->context.print.paper, c.paper);
}

INSTANTIATE_TEST_SUITE_P(
    Driver, PrintChosen,
    ::testing::Values(
        PrintCase{"TheCalendarByDefault", {}, sferandi::outputs::PrintSheet::kCalendar, std::nullopt},
        PrintCase{"TheCalendarByName", {"--stampa=calendario"},
                  sferandi::outputs::PrintSheet::kCalendar, std::nullopt},
        PrintCase{"TheClubs", {"--stampa", "squadre"}, sferandi::outputs::PrintSheet::kClubs,
                  std::nullopt},
        PrintCase{"ThePosterOnTheSmallerSheetThatHoldsIt", {"--stampa", "manifesto"},
                  sferandi::outputs::PrintSheet::kPoster, std::nullopt},
        PrintCase{"ThePosterOnA3", {"--carta", "a3", "--stampa", "manifesto"},
                  sferandi::outputs::PrintSheet::kPoster, sferandi::outputs::Paper::kA3}),
    CaseName());

// ---------------------------------------------------------------------------
// Whatever arrives, the driver ends cleanly: either a calendar and status 0
// (3 when it ends in ERRORE), or a message, no calendar and status 2. A
// crash, a sanitizer report or a half-written calendar fails.

struct JunkCase {
    std::string name;
    std::vector<std::string> arguments;
    RowInput standardInput;

    friend void PrintTo(const JunkCase& c, std::ostream* os) { *os << c.name; }
};

class JunkInput : public ::testing::TestWithParam<JunkCase> {};

TEST_P(JunkInput, EndsWithACalendarOrAMessage) {
    const JunkCase& c = GetParam();
    const DriverRun run = RunInProcess(c.arguments, c.standardInput());
    if (run.exitStatus == 0 || run.exitStatus == kExitIncomplete) {
        EXPECT_EQ(run.exitStatus == kExitIncomplete,
                  run.standardOutput.find("\nERRORE\n") != std::string::npos);
        EXPECT_EQ(run.standardError, "");
        EXPECT_TRUE(run.standardOutput.starts_with("===================================\n"));
        EXPECT_TRUE(run.standardOutput.ends_with("\n===================================\n"));
    } else {
        EXPECT_EQ(run.exitStatus, kExitUsage) << run.standardError;
        EXPECT_EQ(run.standardOutput, "");
        EXPECT_TRUE(run.standardError.starts_with(kMessagePrefix)) << run.standardError;
    }
}

// Reproducible bytes of every value, line ends included.
std::string Junk(std::size_t size, std::uint32_t seed, bool withNul) {
    std::string bytes;
    for (std::size_t i = 0; i < size; ++i) {
        seed = seed * 1664525u + 1013904223u;
        const auto byte = static_cast<char>(seed >> 24);
        bytes.push_back(withNul || byte != '\0' ? byte : '?');
    }
    return bytes;
}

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

INSTANTIATE_TEST_SUITE_P(
    Driver, JunkInput,
    ::testing::Values(
        JunkCase{"NulBytesInsideNames", {}, "A\0B\nC\0\0D\n\0\0\0\n"s},
        JunkCase{"BinaryBytes", {}, RowInput::MadeBy([] { return Junk(256 * 1024, 7, true); })},
        JunkCase{"BinaryBytesWithoutLineEnds", {}, Junk(4096, 9, false)},
        JunkCase{"BinaryArguments", JunkArguments(), ""},
        JunkCase{"OneHugeLine", {},
                 RowInput::MadeBy([] { return std::string(4 * 1024 * 1024, 'x'); })},
        JunkCase{"HugeLines", {}, RowInput::MadeBy(ManyCharactersPerLine)},
        JunkCase{"MillionEmptyLines", {},
                 RowInput::MadeBy([] { return std::string(1'000'000, '\n'); })},
        JunkCase{"HundredThousandNames", {},
                 RowInput::MadeBy([] { return Lines(Numbered("Squadra ", 100'000)); })},
        JunkCase{"CutOffCharacters", {}, "\xE2\x82\n\xF0\x9F\x98\n\xC3"}),
    CaseName());

}  // namespace

}  // namespace sferandi::testing
