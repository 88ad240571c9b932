// The driver's PDF, written by the program as a real process with no
// display at all, then read with poppler's tools: the page size, every page
// numbered, and every match of the calendar on a line of its own, once.

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "CaseName.h"
#include "ChildProcess.h"
#include "CsvReader.h"
#include "InProcessDriver.h"

namespace {

using sferandi::testing::CalendarFromCsv;
using sferandi::testing::CalendarRecord;
using sferandi::testing::CaseName;
using sferandi::testing::ProcessOutcome;
using sferandi::testing::RunInProcess;
using sferandi::testing::RunProcess;

const std::string kProgram = SFERANDI_CALENDARIO_EXE;

// No display of any kind, and a platform plugin that would need one: the
// program must choose the offscreen platform itself.
const std::vector<std::string> kNoDisplay = {"DISPLAY", "WAYLAND_DISPLAY",
                                             "QT_QPA_PLATFORM=xcb"};

// A file that goes away with the test.
class TemporaryFile {
public:
    explicit TemporaryFile(const std::string& bytes) {
        std::string pattern = (std::filesystem::temp_directory_path() / "calendario-XXXXXX").string();
        const int fd = ::mkstemp(pattern.data());
        if (fd < 0) {
            throw std::runtime_error("mkstemp failed");
        }
        ::close(fd);
        path_ = pattern;
        std::ofstream(path_, std::ios::binary) << bytes;
    }
    ~TemporaryFile() { std::filesystem::remove(path_); }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

std::string Poppler(const std::string& tool, const std::vector<std::string>& arguments) {
    const ProcessOutcome outcome = RunProcess(tool, arguments, {});
    if (!outcome.exited || outcome.exitStatus != 0) {
        throw std::runtime_error(tool + " failed: " + outcome.standardError);
    }
    return outcome.standardOutput;
}

std::vector<std::string> TrimmedLines(const std::string& text) {
    std::vector<std::string> lines;
    // Given to the PDF's run only: the CSV of the dated calendar has more
    // columns than its reader takes.
    std::vector<std::string> dateOptions;
    std::istringstream stream(text);
    std::string line;
    while (std::getline(stream, line, '\n')) {
        const auto first = line.find_first_not_of(" \f\t");
        const auto last = line.find_last_not_of(" \f\t");
        lines.push_back(first == std::string::npos ? "" : line.substr(first, last - first + 1));
    }
    return lines;
}

struct PdfCase {
    std::string name;
    std::vector<std::string> options;
    std::vector<std::string> teams;
    // Lines that must be in the text, such as the matchdays' dates.
    std::vector<std::string> lines;
    // Given to the PDF's run only: the CSV reader takes neither the dated
    // columns nor a calendar narrowed to one team, so the expected matches
    // come from the whole calendar, narrowed here to `onlyTeam`.
    std::vector<std::string> pdfOptions = {};
    std::optional<std::string> onlyTeam = std::nullopt;

    friend void PrintTo(const PdfCase& c, std::ostream* os) { *os << c.name; }
};

std::vector<std::string> Numbered(int count) {
    std::vector<std::string> names;
    for (int i = 1; i <= count; ++i) {
        names.push_back("Squadra " + std::to_string(i));
    }
    return names;
}

class PdfWritten : public ::testing::TestWithParam<PdfCase> {};

TEST_P(PdfWritten, IsA4WithEveryMatchOnceAndNumberedPages) {
    const PdfCase& c = GetParam();
    std::vector<std::string> arguments = c.options;
    arguments.insert(arguments.end(), c.pdfOptions.begin(), c.pdfOptions.end());
    arguments.insert(arguments.end(), {"--stamp", "X", "--formato", "pdf", "--"});
    arguments.insert(arguments.end(), c.teams.begin(), c.teams.end());
    const ProcessOutcome outcome = RunProcess(kProgram, arguments, {}, kNoDisplay);
    ASSERT_TRUE(outcome.exited);
    // A calendar that ends in ERRORE is written whole and exits 3.
    const bool fails = std::find(c.lines.begin(), c.lines.end(), "ERRORE") !=
                       c.lines.end();
    ASSERT_EQ(outcome.exitStatus, fails ? 3 : 0) << outcome.standardError;
    // Only a calendar that ends in ERRORE has a word for standard error.
    if (fails) {
        EXPECT_TRUE(outcome.standardError.starts_with(
            "sferandi-calendario: Calendario incompleto: il metodo classico non trova le partite "
            "della giornata "))
            << outcome.standardError;
    } else {
        EXPECT_EQ(outcome.standardError, "");
    }
    ASSERT_TRUE(outcome.standardOutput.starts_with("%PDF-"));

    const TemporaryFile pdf(outcome.standardOutput);
    const std::string info = Poppler(SFERANDI_PDFINFO, {pdf.Path()});
    EXPECT_NE(info.find("Page size:       595 x 842 pts (A4)"), std::string::npos) << info;
    std::smatch pages;
    ASSERT_TRUE(std::regex_search(info, pages, std::regex("Pages: +(\\d+)")));
    const int pageCount = std::stoi(pages[1]);

    // The same run's CSV says which matches there are.
    std::vector<std::string> csvArguments = c.options;
    csvArguments.insert(csvArguments.end(), {"--formato", "csv", "--"});
    csvArguments.insert(csvArguments.end(), c.teams.begin(), c.teams.end());
    const CalendarRecord calendar = CalendarFromCsv(RunInProcess(csvArguments).standardOutput);
    std::map<std::string, int> expected;
    for (const auto& matchday : calendar.matchdays) {
        for (const auto& match : matchday.matches) {
            if (!c.onlyTeam || match.first == *c.onlyTeam || match.second == *c.onlyTeam) {
                ++expected[match.first + " - " + match.second];
            }
        }
    }

    const std::vector<std::string> lines = TrimmedLines(Poppler(SFERANDI_PDFTOTEXT, {pdf.Path(), "-"}));
    std::map<std::string, int> matchLines;
    for (const std::string& line : lines) {
        if (line.find(" - ") != std::string::npos) {
            ++matchLines[line];
        }
    }
    EXPECT_EQ(matchLines, expected);
    for (int page = 1; page <= pageCount; ++page) {
        const std::string footer =
            "Pagina " + std::to_string(page) + " di " + std::to_string(pageCount);
        EXPECT_EQ(std::count(lines.begin(), lines.end(), footer), 1) << footer;
    }
    for (const std::string& line : c.lines) {
        EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Driver, PdfWritten,
    ::testing::Values(
        PdfCase{"FourTeams", {}, {"Atalanta", "Bologna", "Fiorentina", "Genoa"}, {"Giornata 3"}},
        PdfCase{"AccentedGreekCyrillicResting",
                {},
                {"Saint-\xC3\x89tienne", "Bra\xC8\x99ov", "\xCE\x95\xCE\xBB\xCE\xBB\xCE\xAC\xCE\xB4\xCE\xB1",
                 "\xD0\x9C\xD0\xBE\xD1\x81\xD0\xBA\xD0\xB2\xD0\xB0", "S\xC3\xA3o Paulo"},
                {"Riposa: S\xC3\xA3o Paulo"}},
        // Read back only when a face with Chinese and Japanese glyphs drew them.
        PdfCase{"ChineseAndJapanese",
                {},
                {"\xE5\x8C\x97\xE4\xBA\xAC\xE5\x9B\xBD\xE5\xAE\x89",
                 "\xE4\xB8\x8A\xE6\xB5\xB7\xE7\x94\xB3\xE8\x8A\xB1",
                 "\xE5\xBA\x83\xE5\xB7\x9E", "Bologna", "\xE5\xA4\xA7\xE9\x98\xAA"},
                {"Riposa: \xE5\xA4\xA7\xE9\x98\xAA"}},
        PdfCase{"ClassicFailure", {}, Numbered(9), {"ERRORE"}},
        PdfCase{"TwentyBothLegs",
                {"--metodo", "berger", "--andata-ritorno"},
                Numbered(20),
                {"Giornata 38 (ritorno)", "Metodo", "Berger"}},
        PdfCase{"FortyBothLegs",
                {"--metodo", "berger", "--andata-ritorno=fide"},
                Numbered(40),
                {"Giornata 78 (ritorno)"}},
        PdfCase{"DatedWithABreak",
                {"--metodo", "berger", "--andata-ritorno"},
                {"Atalanta", "Bologna", "Cagliari", "Genoa"},
                {"Giornata 1 (andata)", "domenica 10 gennaio 2027, ore 15:00",
                 "domenica 24 gennaio 2027, ore 15:00", "domenica 21 febbraio 2027, ore 15:00",
                 "da domenica 10 gennaio 2027 a domenica 21 febbraio 2027",
                 "ore 15:00 (Europe/Rome)"},
                {"--inizio", "2027-01-10", "--salta", "2027-01-17", "--ora", "15:00", "--fuso",
                 "Europe/Rome"}},
        PdfCase{"GroundsUnderTheirHomeMatches",
                {"--metodo", "berger"},
                {"Atalanta", "Bologna", "Cagliari", "Genoa"},
                {"Stadio Comunale, via Roma 1", "Campo = 2"},
                {"--campo", "Atalanta=Stadio Comunale, via Roma 1", "--campo", "#2=Campo = 2"}},
        PdfCase{"OneTeam",
                {"--metodo", "berger"},
                Numbered(7),
                {"Squadra", "Squadra 3", "Riposa: Squadra 3"},
                {"--squadra", "Squadra 3"},
                "Squadra 3"}),
    CaseName{});

// A match its home club moves says when it is played, on its own line;
// the matchday's line keeps the matchday's date.
TEST(PdfWithHomeKickOffs, EachMovedMatchSaysItsDayAndTime) {
    const ProcessOutcome outcome = RunProcess(
        kProgram,
        {"--stamp", "X", "--formato", "pdf", "--metodo", "berger", "--inizio", "2027-10-24",
         "--ora", "15:00", "--fuso", "Europe/Rome", "--orario-casa", "Atalanta=sabato,15:30",
         "--orario-casa", "Cagliari=0,18:00", "Atalanta", "Bologna", "Cagliari", "Genoa"},
        {}, kNoDisplay);
    ASSERT_TRUE(outcome.exited);
    ASSERT_EQ(outcome.exitStatus, 0) << outcome.standardError;
    const TemporaryFile pdf(outcome.standardOutput);
    const std::vector<std::string> lines =
        TrimmedLines(Poppler(SFERANDI_PDFTOTEXT, {pdf.Path(), "-"}));
    for (const std::string line :
         {"domenica 24 ottobre 2027, ore 15:00", "Atalanta - Genoa (sabato 23 ottobre, ore 15:30)",
          "Bologna - Cagliari", "Cagliari - Atalanta (ore 18:00)",
          "Atalanta: sabato, ore 15:30; Cagliari: il giorno della giornata, ore 18:00 "
          "(Europe/Rome)"}) {
        EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
    }
}

// A stamped run is the same file every time, with names in several
// scripts (whose fonts a PDF lists in an order of Qt's choosing), whatever
// it prints.
TEST(PdfStamped, IsTheSameBytesInEveryRun) {
    const std::vector<std::string> teams = {
        "Citt\xC3\xA0", "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D",
        "\xD9\x85\xD8\xB1\xD8\xAD\xD8\xA8\xD8\xA7",
        "\xCE\x95\xCE\xBB\xCE\xBB\xCE\xAC\xCE\xB4\xCE\xB1",
        "\xD0\x9C\xD0\xBE\xD1\x81\xD0\xBA\xD0\xB2\xD0\xB0", "Bologna"};
    std::vector<std::string> environment = kNoDisplay;
    environment.push_back("QT_HASH_SEED");
    for (const std::string print : {"calendario", "squadre", "manifesto"}) {
        SCOPED_TRACE(print);
        std::vector<std::string> arguments = {"--stamp", "01/02/2027 10:00:00", "--formato",
                                              "pdf", "--stampa", print, "--"};
        arguments.insert(arguments.end(), teams.begin(), teams.end());
        const ProcessOutcome first = RunProcess(kProgram, arguments, {}, environment);
        ASSERT_TRUE(first.exited);
        ASSERT_EQ(first.exitStatus, 0) << first.standardError;
        ASSERT_TRUE(first.standardOutput.starts_with("%PDF-"));
        EXPECT_NE(first.standardOutput.find("/CreationDate (D:20270201100000"), std::string::npos);
        for (int run = 0; run < 2; ++run) {
            const ProcessOutcome again = RunProcess(kProgram, arguments, {}, environment);
            ASSERT_TRUE(again.exited);
            EXPECT_TRUE(again.standardOutput == first.standardOutput) << "run " << run + 2;
        }
    }
}

// The championship's name is the printed calendar's title, on the first
// page and in the document's metadata.
TEST(PdfNamed, HasTheChampionshipsNameForTitle) {
    const std::string name = "Allievi provinciali 2027/28 \xC2\xAB" "B\xC2\xBB";
    const ProcessOutcome outcome = RunProcess(
        kProgram, {"--nome", name, "--stamp", "X", "--formato", "pdf", "A", "B", "C"}, {},
        kNoDisplay);
    ASSERT_TRUE(outcome.exited);
    ASSERT_EQ(outcome.exitStatus, 0) << outcome.standardError;
    const TemporaryFile pdf(outcome.standardOutput);
    const std::string info = Poppler(SFERANDI_PDFINFO, {pdf.Path()});
    std::smatch title;
    ASSERT_TRUE(std::regex_search(info, title, std::regex("Title: +([^\n]*)\n"))) << info;
    EXPECT_EQ(title[1], name);
    const std::vector<std::string> lines =
        TrimmedLines(Poppler(SFERANDI_PDFTOTEXT, {pdf.Path(), "-"}));
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), name);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Calendario del campionato"), 0);
}

// "Compilato" is the clock's reading in one Italian form, whatever the
// locale ("12/16/26 12:29:08 AM" in American English).
TEST(PdfCompiled, IsWrittenInItalianInEveryLocale) {
    std::vector<std::string> environment = kNoDisplay;
    environment.insert(environment.end(), {"LC_ALL=en_US.UTF-8", "TZ=Europe/Rome"});
    const ProcessOutcome outcome =
        RunProcess(kProgram, {"--formato", "pdf", "A", "B"}, {}, environment);
    ASSERT_TRUE(outcome.exited);
    ASSERT_EQ(outcome.exitStatus, 0) << outcome.standardError;
    const TemporaryFile pdf(outcome.standardOutput);
    const std::vector<std::string> lines =
        TrimmedLines(Poppler(SFERANDI_PDFTOTEXT, {pdf.Path(), "-"}));
    const std::regex italian("\\d{1,2} (gennaio|febbraio|marzo|aprile|maggio|giugno|luglio|"
                             "agosto|settembre|ottobre|novembre|dicembre) \\d{4}, \\d\\d:\\d\\d");
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [&](const std::string& line) { return std::regex_match(line, italian); }),
              1)
        << Poppler(SFERANDI_PDFTOTEXT, {pdf.Path(), "-"});
}
// The other prints, as the program writes them: the sheet, the number of
// pages, and a poster no sheet holds refused with nothing written.
struct PrintRunCase {
    std::string name;
    std::vector<std::string> options;
    int teams;
    int exitStatus;
    std::string pageSize;  // pdfinfo's line, or empty for a refusal
    int pages;
    std::string message;   // on standard error

    friend void PrintTo(const PrintRunCase& c, std::ostream* os) { *os << c.name; }
};

class PrintRun : public ::testing::TestWithParam<PrintRunCase> {};

TEST_P(PrintRun, WritesTheSheetAskedForOrRefusesIt) {
    const PrintRunCase& c = GetParam();
    std::vector<std::string> arguments = {"--stamp", "X", "--formato", "pdf"};
    arguments.insert(arguments.end(), c.options.begin(), c.options.end());
    arguments.push_back("--");
    const std::vector<std::string> teams = Numbered(c.teams);
    arguments.insert(arguments.end(), teams.begin(), teams.end());
    const ProcessOutcome outcome = RunProcess(kProgram, arguments, {}, kNoDisplay);
    ASSERT_TRUE(outcome.exited);
    EXPECT_EQ(outcome.exitStatus, c.exitStatus) << outcome.standardError;
    EXPECT_EQ(outcome.standardError, c.message);
    if (c.pageSize.empty()) {
        EXPECT_EQ(outcome.standardOutput, "");
        return;
    }
    const TemporaryFile pdf(outcome.standardOutput);
    const std::string info = Poppler(SFERANDI_PDFINFO, {pdf.Path()});
    EXPECT_NE(info.find("Page size:       " + c.pageSize), std::string::npos) << info;
    EXPECT_NE(info.find("Pages:           " + std::to_string(c.pages) + "\n"), std::string::npos)
        << info;
}

INSTANTIATE_TEST_SUITE_P(
    Driver, PrintRun,
    ::testing::Values(
        PrintRunCase{"ClubSheets", {"--stampa", "squadre"}, 5, 0, "595 x 842 pts (A4)", 5, ""},
        PrintRunCase{"OneClubSheet", {"--stampa=squadre", "--squadra", "Squadra 2"}, 5, 0,
                     "595 x 842 pts (A4)", 1, ""},
        PrintRunCase{"PosterOnA4", {"--stampa", "manifesto"}, 6, 0, "842 x 595 pts (A4)", 1, ""},
        PrintRunCase{"PosterOnA3", {"--stampa", "manifesto", "--carta", "A3"}, 6, 0,
                     "1191 x 842 pts (A3)", 1, ""},
        PrintRunCase{"PosterTooLarge",
                     {"--stampa", "manifesto", "--metodo", "berger", "--andata-ritorno"}, 40, 2,
                     "", 0,
                     "sferandi-calendario: Il manifesto non si può stampare leggibile: le 78 "
                     "giornate non stanno su un foglio A4 né su uno A3 con caratteri di almeno 6 "
                     "punti. Usare --stampa calendario o --stampa squadre.\n"}),
    CaseName());

}  // namespace
