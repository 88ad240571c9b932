// Whole runs of the driver made in-process, through the function main()
// calls: the calendar each invocation writes, the format and options it
// picks, the help, what the PDF prints, and whatever bytes arrive. The
// refusals are in DriverRefusalsTest.cpp; what only the real process shows
// is in the process tests.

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
#include "RunArguments.h"
#include "RunContext.h"
#include "SeasonFixtures.h"

namespace sferandi::testing {

namespace {

using namespace std::string_literals;
using cli::DriverRun;
using cli::OutputFormat;

// The moment a run stamped "X" gives its iCalendar events.
const QDateTime kStampedX = outputs::StampedContext("X").generated;
// The status of a run that ends with a message and no calendar. The junk tests accept it as the
// one alternative to a written calendar.
constexpr int kExitUsage = 2;
// Unlike the usage status, this one comes with a calendar: the tests still compare the whole of
// standard output and expect the notice beside it.
constexpr int kExitIncomplete = 3;

// The list is taken by value, so a shared one such as kNineUnsorted stays as it is. The stamp goes
// in front, where a "--" further on cannot turn it into a team: {"A", "B"} becomes {"--stamp",
// "X", "A", "B"}.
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
    // A template with placeholders for stamp and names, so the file depends on the number of teams
    // and not on what they are called.
    std::string fixture;
    // Written out apart from the arguments, so that a driver that trimmed or reformatted the stamp
    // would differ from the row.
    std::string stamp;
    std::vector<std::string> teams;  // in team-index order, as printed
    int exitStatus = 0;              // 3 for a calendar that ends in ERRORE

    // GoogleTest finds this by argument-dependent lookup and prints the row's name in a failure,
    // not a dump of the object.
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
    // Expectations rather than assertions, so one failure still shows the other two: a wrong
    // status is easier to read next to the message on standard error.
    EXPECT_EQ(run.exitStatus, exitStatus);
    // The notice follows the expected status, not the one the run gave. Its text names matchday 8
    // of 9, so an incomplete calendar of another size would need a notice of its own.
    EXPECT_EQ(run.standardError, exitStatus == kExitIncomplete ? kNineTeamsIncomplete : "");
    EXPECT_EQ(run.standardOutput, expected);
}

TEST_P(CalendarWritten, PrintsTheWholeReportAndItsStatus) {
    const CalendarCase& c = GetParam();
    // ExpectedReport throws when the fixture cannot be read or names a team the row lacks, so a
    // row with too few teams fails instead of comparing against a half-filled template.
    ExpectWritten(RunInProcess(c.arguments, c.standardInput),
                  ExpectedReport(c.fixture, c.stamp, c.teams), c.exitStatus);
}

// The longest names: 255 characters as the window's field counts them,
// in UTF-16 units, so an emoji counts twice.
const std::string kLongestAsciiName(255, 'x');
// The euro sign is one UTF-16 unit but three UTF-8 bytes, so a limit counted in bytes would refuse
// this name.
const std::string kLongestEuroName = Repeated("\xE2\x82\xAC", 255);  // 765 bytes
// 127 emoji of two units each make 254, and the "x" brings the name to exactly 255 units, in 509
// bytes. A 128th emoji would make 256.
const std::string kLongestEmojiName = Repeated("\xF0\x9F\x98\x80", 127) + "x";

// Strictly reverse alphabetical order, so sorting anywhere between the input and the report would
// show.
const std::vector<std::string> kNineUnsorted = {"Ivrea",  "Hellas",   "Genoa",
                                                "Fiorentina", "Empoli", "Dolomiti",
                                                "Cagliari", "Bari",   "Atalanta"};

// Some rows hang on details of their literals. The NUL row needs the "s" suffix, or the string
// would end at its first NUL; its second line is a lone NUL and gives no team. The byte-order mark
// stands in a literal apart from "A", which would otherwise be read as one more hex digit.
// No-break spaces around "Gamma" are kept, unlike blanks and tabs. The blank-lines row has 65
// lines but three names, so empty lines do not count towards the 40 teams.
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
    // Stated apart from the arguments, so the expected text does not depend on how the driver
    // reads --formato.
    OutputFormat format;
    // The names as they should be after trimming: " Uno" and "Due " on standard input are "Uno"
    // and "Due" here.
    std::vector<std::string> teams;
    int exitStatus = 0;

    friend void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.name; }
};

class FormatChosen : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatChosen, WritesThatFormatAndItsStatus) {
    const FormatCase& c = GetParam();
    // The expected text is made with default options and no dates. A row that also gave --metodo
    // or --inizio would be held to the wrong calendar; such rows belong with
    // CalendarOptionsChosen.
    ExpectWritten(RunInProcess(c.arguments, c.standardInput),
                  Written(c.format, c.teams, "X", {}, std::nullopt, kStampedX).text, c.exitStatus);
}

// The names are chosen to strain each format: a comma for CSV, a double quote for JSON, a leading
// "=" for the spreadsheet. "-B" needs the "--" before it, or it would be read as an option. When
// --formato is given twice the later one counts, so csv followed by json writes JSON.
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
    // Options alone: the test puts the stamp before them and the five teams after them.
    std::vector<std::string> arguments;
    // Must agree with the --formato among the arguments, and is kText where there is none.
    OutputFormat format;
    Method method;
    ReturnLeg returnLeg;
    bool teamSummary;
    // A zero-based index into the test's teams: --squadra C is 2 among A, B, C, D, E.
    std::optional<std::int32_t> onlyTeam = std::nullopt;
    // The first of the weekly matchdays, as --inizio gives it.
    std::optional<QDate> start = std::nullopt;

    friend void PrintTo(const OptionsCase& c, std::ostream* os) { *os << c.name; }
};

class CalendarOptionsChosen : public ::testing::TestWithParam<OptionsCase> {};

TEST_P(CalendarOptionsChosen, WritesThatCalendarAndExitsZero) {
    const OptionsCase& c = GetParam();
    // The classic method completes a calendar of five teams, which the fixed status 0 below relies
    // on; nine teams would end with 3. Being odd, five also puts a resting team in each matchday.
    const std::vector<std::string> teams = {"A", "B", "C", "D", "E"};
    // The names come last, so an option at the end of a row stands right before "A". That shows a
    // bare --andata-ritorno does not take the next argument as its value.
    std::vector<std::string> arguments = WithStampX(c.arguments);
    arguments.insert(arguments.end(), teams.begin(), teams.end());
    ReportOptions options;
    options.calendar.method = c.method;
    options.calendar.returnLeg = c.returnLeg;
    options.teamSummary = c.teamSummary;
    options.onlyTeam = c.onlyTeam;
    std::optional<season::SeasonDates> dates;
    // Without a start the dates stay empty and the calendar is undated. The count has to include
    // the return leg: five teams play 5 matchdays, or 10 with it, so from 10 January 2027 the
    // weekly dates run to 14 March.
    if (c.start) {
        dates = WeeklyDates(*c.start, MatchdayCount(static_cast<int>(teams.size()), c.returnLeg));
    }
    // The same options go to the writer directly and to the driver as arguments, so a difference
    // means that the driver misread or dropped one.
    ExpectWritten(RunInProcess(arguments),
                  Written(c.format, teams, "X", options, dates, kStampedX).text, 0);
}

// The return leg's kind is attached with "=", while --metodo takes its value either way. The dated
// rows pair the text given to --inizio with the same day as a QDate; the two must be changed
// together.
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
    // No stamp is given, so the checks below look for pieces of the report and leave the header's
    // date alone.
    std::vector<std::string> arguments = {"--metodo", "berger", "--andata-ritorno", "--riepilogo"};
    const std::vector<std::string> clubs = Numbered("Club ", 20);
    arguments.insert(arguments.end(), clubs.begin(), clubs.end());
    const DriverRun run = RunInProcess(arguments);
    EXPECT_EQ(run.exitStatus, 0);
    const std::string& text = run.standardOutput;
    EXPECT_EQ(text.find("ERRORE"), std::string::npos);
    // Twenty clubs play 19 matchdays a leg, so the return leg ends at 38. The line breaks around
    // the text make it match a whole line.
    EXPECT_NE(text.find("\nGiornata: 38 (ritorno)\n"), std::string::npos);
    EXPECT_EQ(text.find("\nGiornata: 39"), std::string::npos);
    // Rests are fixed at 0, since an even number of teams leaves nobody out; the breaks and the
    // longest run may be whatever the method gives. The regex is a named object because the
    // iterator keeps a pointer to it.
    const std::regex summaryLine(": casa (\\d+), trasferta (\\d+), riposi 0, break \\d+, serie massima \\d+\n");
    int teams = 0;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), summaryLine);
         it != std::sregex_iterator(); ++it, ++teams) {
        // Each club meets 19 others, once at home and once away.
        EXPECT_EQ((*it)[1], "19");
        EXPECT_EQ((*it)[2], "19");
    }
    // Without this count the loop would pass on a report with no summary at all, since its checks
    // run once per line found.
    EXPECT_EQ(teams, 20);
}

// ---------------------------------------------------------------------------
// Help.

TEST(CalendarHelp, PrintsItalianUsageAndExitsZero) {
    // In the last invocation --help comes after a name and before an option that does not exist:
    // the help must win over both, and what follows it must not be reported as an error.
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
        // Looks for the list entry of status 3 by its indentation, because a bare "3" could turn
        // up elsewhere in the text.
        EXPECT_NE(usage.find("\n  3  "), std::string::npos) << "exit statuses: " << usage;
        // A report starts with a row of equals signs, so finding one here would mean that a
        // calendar was written as well.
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
    // Drops the rest of the heading's line, so that it is not taken for a command.
    std::getline(lines, line);
    std::vector<std::string> commands;
    bool continued = false;
    // The examples run up to the first empty line.
    while (std::getline(lines, line) && !line.empty()) {
        // True only after a line has been stored, so back() has a command to extend.
        if (continued) {
            commands.back() += " " + line;
        } else {
            commands.push_back(line);
        }
        // Judged on the line just read, before the mark is cut from the stored command.
        continued = line.ends_with(" \\");
        if (continued) {
            // Cuts the blank and the backslash; the next line is then joined with one blank. "a \"
            // followed by "  b" becomes "a   b", and splitting into words later ignores the extra
            // blanks.
            commands.back().resize(commands.back().size() - 2);
        }
    }
    // The loop variable is a std::string and not a pointer to characters, so that the + below
    // joins text.
    for (const std::string option :
         {"--metodo", "--andata-ritorno", "--riepilogo", "--inizio", "--cadenza", "--salta", "--ora",
          "--fuso", "--durata", "--squadra", "--salva-stagione", "--stagione", "--separatore",
          "--stampa", "--carta", "--sito"}) {
        EXPECT_TRUE(std::any_of(commands.begin(), commands.end(),
                                [&](const std::string& command) {
                                    // The blank or "=" after the option keeps a longer one from
                                    // counting: --orario-casa is no example of --ora. An option
                                    // that ended its command would not be found either.
                                    return command.find(option + " ") != std::string::npos ||
                                           command.find(option + "=") != std::string::npos;
                                }))
            << "no example of " << option;
    }
    // The season file an example saves, another reads: in a folder of its own.
    QTemporaryDir folder;
    // The current folder belongs to the whole process, so it is remembered here and put back after
    // the loop for the tests that follow.
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder.path()));
    // The commands run in the order of the help, since an example that reads a season file needs
    // the one that saves it to have run before.
    for (const std::string& command : commands) {
        SCOPED_TRACE(command);
        std::istringstream words(command);
        std::string word;
        words >> word;
        // The program's name is checked and then left out, as RunInProcess takes the arguments
        // alone.
        ASSERT_EQ(word, "sferandi-calendario");
        std::vector<std::string> arguments;
        while (words >> word) {
            // Redirections are the shell's work, not arguments. The file's name is read and
            // dropped: the run gets its input from the string below and its output stays in
            // memory.
            if (word == "<" || word == ">") {
                words >> word;  // the file's name
            } else if (word.size() >= 2 && word.front() == '"' && word.back() == '"') {
                // Quotes are removed when they enclose one whole word. The size check keeps a lone
                // quote mark, which is both first and last character, from turning into an empty
                // argument.
                arguments.push_back(word.substr(1, word.size() - 2));  // as the shell reads it
            } else {
                arguments.push_back(word);
            }
        }
        // Every example gets these names on standard input, and the checks below look for Bologna.
        // An example with names of its own outranks them, so it must include Bologna too, in
        // second place where it makes a PDF or a site.
        const DriverRun run = RunInProcess(arguments, "Atalanta\nBologna\nCagliari\n");
        EXPECT_EQ(run.exitStatus, 0);
        EXPECT_EQ(run.standardError, "");
        // The spreadsheet is a zip archive: its names are compressed.
        if (run.format == OutputFormat::kXlsx) {
            EXPECT_TRUE(run.standardOutput.starts_with("PK\x03\x04"));
        } else if (run.pdf) {
            // A PDF is left for main() to paint, from the season planned.
            EXPECT_EQ(run.pdf->season.teams.at(1), "Bologna");
        } else if (run.site) {
            // So is the site, which holds a PDF.
            EXPECT_EQ(run.site->season.teams.at(1), "Bologna");
        } else {
            EXPECT_NE(run.standardOutput.find("Bologna"), std::string::npos);
        }
    }
    // Leaves the temporary folder before its destructor deletes it at the end of the test.
    QDir::setCurrent(previous);
}

// ---------------------------------------------------------------------------
// What the PDF prints: --stampa and --carta reach the job main() paints.

struct PrintCase {
    std::string name;
    std::vector<std::string> options;
    sferandi::outputs::PrintSheet sheet;
    // Empty when the run asked for no paper size; the job then carries no choice, rather than a
    // default filled in by the driver.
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
    // An assertion, so that a refused run stops here and shows its message instead of failing on
    // the missing job.
    ASSERT_EQ(run.exitStatus, 0) << run.standardError;
    // The checks below dereference the job, so the test must stop if there is none.
    ASSERT_TRUE(run.pdf.has_value());
    EXPECT_EQ(run.pdf->context.print.sheet, c.sheet);
    EXPECT_EQ(run.pdf->context.print.paper, c.paper);
}

// The last row gets its sheet from --verbale, without --stampa. The A3 row gives the paper before
// the print and in lower case, so neither the order nor the case may matter.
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
                  sferandi::outputs::PrintSheet::kPoster, sferandi::outputs::Paper::kA3},
        PrintCase{"TheRecordOfTheDraw", {"--metodo=berger", "--sorteggio=3", "--verbale"},
                  sferandi::outputs::PrintSheet::kDrawRecord, std::nullopt}),
    CaseName());

// ---------------------------------------------------------------------------
// Whatever arrives, the driver ends cleanly: either a calendar and status 0
// (3 when it ends in ERRORE), or a message, no calendar and status 2. A
// crash, a sanitizer report or a half-written calendar fails.

struct JunkCase {
    std::string name;
    std::vector<std::string> arguments;
    // The test calls this to get the bytes. A row gives them outright or, through MadeBy, gives a
    // function that makes them, which suits inputs of many thousands of characters.
    RowInput standardInput;

    friend void PrintTo(const JunkCase& c, std::ostream* os) { *os << c.name; }
};

class JunkInput : public ::testing::TestWithParam<JunkCase> {};

// The rows do not say which of the two endings they expect: what is checked is that status, output
// and message agree with one another.
TEST_P(JunkInput, EndsWithACalendarOrAMessage) {
    const JunkCase& c = GetParam();
    const DriverRun run = RunInProcess(c.arguments, c.standardInput());
    if (run.exitStatus == 0 || run.exitStatus == kExitIncomplete) {
        // Holds in both directions: status 3 needs a line reading ERRORE, and status 0 must not
        // have one.
        EXPECT_EQ(run.exitStatus == kExitIncomplete,
                  run.standardOutput.find("\nERRORE\n") != std::string::npos);
        EXPECT_EQ(run.standardError, "");
        EXPECT_TRUE(run.standardOutput.starts_with("===================================\n"));
        // The closing border, together with the opening one above, shows that the report was
        // written to its end.
        EXPECT_TRUE(run.standardOutput.ends_with("\n===================================\n"));
    } else {
        // Printing standard error here tells why the run was refused when the status is neither of
        // the two accepted.
        EXPECT_EQ(run.exitStatus, kExitUsage) << run.standardError;
        EXPECT_EQ(run.standardOutput, "");
        EXPECT_TRUE(run.standardError.starts_with(kMessagePrefix)) << run.standardError;
    }
}

// Reproducible bytes of every value, line ends included.
std::string Junk(std::size_t size, std::uint32_t seed, bool withNul) {
    std::string bytes;
    for (std::size_t i = 0; i < size; ++i) {
        // The parameter doubles as the generator's state. Unsigned arithmetic wraps by definition,
        // so a seed gives the same bytes on every platform: seed 1 becomes 1015568748, whose top
        // byte is 60, the character "<".
        seed = seed * 1664525u + 1013904223u;
        // Takes the top byte because the low bits of a generator of this kind repeat after a short
        // cycle.
        const auto byte = static_cast<char>(seed >> 24);
        // A real command line cannot carry a NUL inside an argument, so callers that make
        // arguments have it replaced; the length stays the same.
        bytes.push_back(withNul || byte != '\0' ? byte : '?');
    }
    return bytes;
}

std::vector<std::string> JunkArguments() {
    std::vector<std::string> arguments;
    // Twelve lies within the 2 to 40 teams allowed, so the number of names is no ground for
    // refusal. Seeds 1 to 5 start with "<" and 6 to 12 with "=", so none of these arguments looks
    // like an option; another range of seeds could change that.
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        arguments.push_back(Junk(40, seed, false));
    }
    return arguments;
}

std::string ManyCharactersPerLine() {
    std::string text;
    for (int line = 0; line < 5; ++line) {
        // Each line repeats one letter, "a" to "e", 200,000 times, far beyond the 255 units a name
        // may have. With the line ends the text comes to 1,000,010 bytes.
        text += std::string(200'000, static_cast<char>('a' + line)) + "\r\n";
    }
    return text;
}

// The first row needs its "s" suffix to carry the NULs past the end of a plain literal. The last
// one holds UTF-8 sequences of three, four and two bytes, each missing its final byte, the first
// two cut by a line end and the third by the end of the input.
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
