// --sito as the secretary runs it, the program as a real process: the
// site's calendar files and PDF are byte for byte what --formato ics,
// --squadra and --formato pdf write; a season without dates gets a site
// without calendar files and a sentence saying so; a file where the folder
// should be is refused with exit status 1; the options the site cannot go
// with are refused before anything is written.

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "CaseName.h"
#include "ChildProcess.h"

namespace {

using sferandi::testing::operator<<;

using sferandi::testing::ProcessOutcome;
using sferandi::testing::RunProcess;

// Each test works in its own temporary directory, starts the program as a child process, then
// checks its exit status, its captured streams and what it left on disk. kLeague is the dated
// season shared by the tests that need dates, and With puts a test's own options in front of it.
// Entries shows which files a site holds and FileBytes what is in one of them. Where whole files
// are compared, the expected bytes come from a second run on the same season with the same
// --stamp. Tests with several runs pass their state on through a season file, so the order of
// those runs matters.
const std::string kProgram = SFERANDI_CALENDARIO_EXE;
// The "--" ends the options and only team names follow it, so a test's options have to stand
// before this list. The fixed --stamp gives separate runs the same arguments, which the byte for
// byte comparisons need.
const std::vector<std::string> kLeague = {"--metodo", "berger", "--andata-ritorno", "--inizio",
                                          "2027-09-05", "--ora", "15:30", "--fuso",
                                          "Europe/Rome", "--stamp", "16/12/2026 10:00:00",
                                          "--", "Atalanta", "Bologna", "Città", "Genoa"};

// Both lists are taken by value, so a shared list such as kLeague stays unchanged from test to
// test. The order counts: `front` must be the options when `rest` holds the "--" and the teams.
std::vector<std::string> With(std::vector<std::string> front, std::vector<std::string> rest) {
    front.insert(front.end(), rest.begin(), rest.end());
    return front;
}

// Binary mode keeps line ends and PDF bytes as they are on disk. A file that cannot be opened
// reads as an empty string, the same as an empty file.
std::string FileBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

// A directory is listed in no fixed order, so the names go into a set, which can be compared
// whole: one file too many fails a test just as a missing one does. Hidden names such as
// ".sferandi-sito.json" are listed too, and subfolders are not entered.
std::set<std::string> Entries(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

TEST(SiteRun, WritesTheSameFilesAsTheFormats) {
    const QTemporaryDir work;
    // Only the parent directory exists at this point; the program has to create the site's folder
    // itself.
    const std::string folder = work.path().toStdString() + "/sito";
    const ProcessOutcome run = RunProcess(kProgram, With({"--sito", folder}, kLeague), {});
    ASSERT_EQ(run.exitStatus, 0) << run.standardError;
    EXPECT_EQ(run.standardOutput, "");
    EXPECT_EQ(run.standardError, "");
    // Four clubs with a page and a calendar each, plus four files for the whole site, make twelve
    // names. "Città" loses its accent in the file names.
    EXPECT_EQ(Entries(folder),
              (std::set<std::string>{"atalanta.html", "atalanta.ics", "bologna.html", "bologna.ics",
                                     "citta.html", "citta.ics", "genoa.html", "genoa.ics",
                                     "calendario.ics", "calendario.pdf", ".sferandi-sito.json",
                                     "index.html"}));
    // With --formato the program writes to standard output, so the captured output can be set
    // against the file in the site.
    EXPECT_EQ(FileBytes(folder + "/calendario.ics"),
              RunProcess(kProgram, With({"--formato", "ics"}, kLeague), {}).standardOutput);
    EXPECT_EQ(FileBytes(folder + "/citta.ics"),
              RunProcess(kProgram, With({"--formato", "ics", "--squadra", "Città"}, kLeague), {})
                  .standardOutput);
    EXPECT_EQ(FileBytes(folder + "/calendario.pdf"),
              RunProcess(kProgram, With({"--formato", "pdf"}, kLeague), {}).standardOutput);
}

// These arguments have no --inizio, so they cannot use kLeague. The lack of dates is a notice and
// not a failure: the sentence goes to standard error while the exit status stays 0.
TEST(SiteRun, WithoutDatesLeavesOutTheCalendarFilesAndSaysSo) {
    const QTemporaryDir work;
    const std::string folder = work.path().toStdString() + "/sito";
    const ProcessOutcome run =
        RunProcess(kProgram, {"--sito", folder, "Atalanta", "Bologna", "Città"}, {});
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(run.standardError,
              "sferandi-calendario: senza le date delle giornate (--inizio) il sito non ha i file "
              ".ics per il calendario del telefono; la pagina index.html lo dice.\n");
    // Three pages, the PDF, the index and the hidden file remain; the PDF does not depend on dates
    // being given.
    EXPECT_EQ(Entries(folder), (std::set<std::string>{"atalanta.html", "bologna.html",
                                                      "citta.html", "calendario.pdf",
                                                      ".sferandi-sito.json", "index.html"}));
    EXPECT_NE(FileBytes(folder + "/index.html").find("non hanno ancora date"), std::string::npos);
}

// Phones subscribed to a club's address keep following it when it is
// renamed: its files keep their names and hold its new name.
TEST(SiteRun, ARenamedClubKeepsItsFiles) {
    const QTemporaryDir work;
    const std::string folder = work.path().toStdString() + "/sito";
    const std::string season = work.path().toStdString() + "/lega.sferandi";
    // One run saves the season and writes the site, so both start from the same calendar under the
    // name "Bologna".
    ASSERT_EQ(RunProcess(kProgram, With({"--salva-stagione", season, "--sito", folder}, kLeague), {})
                  .exitStatus,
              0);
    const std::set<std::string> before = Entries(folder);
    // The season file is read and written back in the same run, so the new name is stored for the
    // later run that asks for "Bergamo".
    const ProcessOutcome renamed =
        RunProcess(kProgram,
                   {"--stagione", season, "--rinomina", "Bologna=Bergamo", "--salva-stagione",
                    season, "--stamp", "16/12/2026 10:00:00", "--sito", folder},
                   {});
    ASSERT_EQ(renamed.exitStatus, 0) << renamed.standardError;
    // Equal sets mean that no "bergamo" file was added and no "bologna" file was removed.
    EXPECT_EQ(Entries(folder), before);
    // The expected bytes are asked for under the new name from the season saved again, while the
    // site still keeps them under the old file name.
    EXPECT_EQ(FileBytes(folder + "/bologna.ics"),
              RunProcess(kProgram,
                         {"--stagione", season, "--squadra", "Bergamo", "--formato", "ics",
                          "--stamp", "16/12/2026 10:00:00"},
                         {})
                  .standardOutput);
    EXPECT_NE(FileBytes(folder + "/bologna.html").find("Bergamo"), std::string::npos);
    // The link joins the two: its target is the old file name and its text the new club name.
    EXPECT_NE(FileBytes(folder + "/index.html").find("<a href=\"bologna.html\"><bdi>Bergamo"),
              std::string::npos);
}

// The first page tells the changes of the published calendar in the
// notice's words, since the date of --variazioni when given; the clubs'
// pages and an unchanged calendar's do not.
TEST(SiteRun, TheFirstPageTellsTheChanges) {
    const QTemporaryDir work;
    const std::string season = work.path().toStdString() + "/lega.sferandi";
    const std::string all = work.path().toStdString() + "/tutte";
    const std::string since = work.path().toStdString() + "/recenti";
    // The calendar is published before anything is changed, because the first page tells changes
    // against the published one.
    ASSERT_EQ(RunProcess(kProgram, With({"--pubblica", "--salva-stagione", season}, kLeague), {})
                  .exitStatus,
              0);
    // Reads the season and saves it back to the same file, so each call builds on the one before.
    // The teams come from the file, which is why kLeague is not passed again.
    const auto change = [&](std::vector<std::string> options, const std::string& stamp) {
        const ProcessOutcome run = RunProcess(
            kProgram, With({"--stagione", season, "--salva-stagione", season, "--stamp", stamp},
                           options),
            {});
        EXPECT_EQ(run.exitStatus, 0) << run.standardError;
    };
    change({"--rinvia", "1:Atalanta", "--motivo", "neve"}, "06/09/2027 10:00:00");
    change({"--inverti", "2:Genoa", "--sito", all}, "13/09/2027 10:00:00");
    // Changes nothing more, but writes a second site with a starting date. 10 September lies
    // between the two stamps, so the postponement of the 6th drops out and the swap of the 13th
    // stays.
    change({"--variazioni=2027-09-10", "--sito", since}, "13/09/2027 10:00:00");
    const std::string postponed = "Gara rinviata a data da destinarsi (motivo: neve)";
    const std::string swapped = "Inversione di campo";
    const std::string index = FileBytes(all + "/index.html");
    EXPECT_NE(index.find("<h2>Variazioni al calendario</h2>"), std::string::npos);
    EXPECT_NE(index.find(postponed), std::string::npos);
    EXPECT_NE(index.find(swapped), std::string::npos);
    EXPECT_NE(index.find("<h3>Gare da recuperare</h3>"), std::string::npos);
    // Genoa is the club named in the swap, yet its own page must not carry the notice.
    EXPECT_EQ(FileBytes(all + "/genoa.html").find(swapped), std::string::npos);
    const std::string recent = FileBytes(since + "/index.html");
    EXPECT_EQ(recent.find(postponed), std::string::npos);
    EXPECT_NE(recent.find(swapped), std::string::npos);
}

TEST(SiteRun, RefusesAFileWhereTheFolderShouldBe) {
    const QTemporaryDir work;
    const std::string path = work.path().toStdString() + "/sito";
    // The unnamed stream is destroyed at the end of this statement, so the text is on disk before
    // the program starts.
    std::ofstream(path) << "appunti";
    const ProcessOutcome run = RunProcess(kProgram, With({"--sito", path}, kLeague), {});
    // Status 1 marks a target that cannot be used, without the line about --help that follows the
    // wrong options refused with status 2.
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(run.standardError, "sferandi-calendario: La cartella del sito \"" + path +
                                     "\" esiste già e non è una cartella.\n");
    EXPECT_EQ(FileBytes(path), "appunti");
}

// `options` may hold the word "SITO" where the folder's path belongs. `message` is only the middle
// of the expected text: the test adds the program's name before it and the line about --help after
// it.
struct RefusalCase {
    std::string name;
    std::vector<std::string> options;
    std::string message;
};

class SiteRefusal : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(SiteRefusal, WritesNothing) {
    const QTemporaryDir work;
    const std::string folder = work.path().toStdString() + "/sito";
    std::vector<std::string> arguments = GetParam().options;
    // The real path is known only once the test has made its directory, so it is put in here. Only
    // an argument equal to "SITO" as a whole is replaced, by reference, in the test's own copy of
    // the options.
    for (std::string& argument : arguments) {
        if (argument == "SITO") argument = folder;
    }
    const ProcessOutcome run = RunProcess(kProgram, With(arguments, kLeague), {});
    EXPECT_EQ(run.exitStatus, 2);
    EXPECT_EQ(run.standardOutput, "");
    EXPECT_EQ(run.standardError,
              "sferandi-calendario: " + GetParam().message +
                  "\nUsare \"sferandi-calendario --help\" per le istruzioni.\n");
    // The folder did not exist before the run, so finding it now would mean that the program began
    // to write before it refused.
    EXPECT_FALSE(std::filesystem::exists(folder));
}

const std::string kNotWith =
    "L'opzione --sito non va con --formato, --squadra, --verbale o --riepilogo: il sito ha già il "
    "calendario in HTML, in PDF e in ics, e una pagina per ogni squadra.";

// The first four rows pair --sito with one excluded option each and expect the same sentence.
// "Summary" puts the other option first, so the refusal may not depend on their order.
INSTANTIATE_TEST_SUITE_P(
    Site, SiteRefusal,
    ::testing::Values(
        RefusalCase{"Format", {"--sito", "SITO", "--formato", "html"}, kNotWith},
        RefusalCase{"OneClub", {"--sito", "SITO", "--squadra", "Bologna"}, kNotWith},
        RefusalCase{"DrawRecord", {"--sito", "SITO", "--verbale", "--sorteggio=7"}, kNotWith},
        RefusalCase{"Summary", {"--riepilogo", "--sito", "SITO"}, kNotWith},
        RefusalCase{"NoFolder", {"--sito", ""},
                    "L'opzione --sito richiede il nome di una cartella."}),
    sferandi::testing::CaseName{});

}  // namespace
