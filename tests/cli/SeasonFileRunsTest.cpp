// --salva-stagione and --stagione: a run saves its season, seed of the draw
// included, and a later run from the file alone writes the same bytes;
// options given beside the file override it; a file that cannot be read or
// written stops the run with its reason.

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "CaseName.h"
#include "DriverRun.h"
#include "InProcessDriver.h"

namespace {

using sferandi::testing::RunInProcess;

// Checks that a season saved by one run of the driver can stand in for its options in a later run.
// The replay table saves a season, then compares the output and exit status of a direct run with
// those of a run from the file, format by format. The plain tests cover a drawn seed, options that
// override the file, the championship's name, and seasons or paths that are refused. Tests keep
// their files in temporary folders of their own, so they share no state and can run in any order.
struct ReplayCase {
    std::string name;
    std::vector<std::string> options;  // besides --stamp and the file options
    std::string standardInput;
};

class SeasonReplayed : public ::testing::TestWithParam<ReplayCase> {
protected:
    QTemporaryDir folder_;
    std::string File() const { return folder_.filePath("stagione.sferandi").toStdString(); }
};

std::vector<std::string> Joined(std::vector<std::string> first,
                                const std::vector<std::string>& then) {
    first.insert(first.end(), then.begin(), then.end());
    return first;
}

TEST_P(SeasonReplayed, FromTheFileAloneInEveryFormat) {
    const ReplayCase& c = GetParam();
    // The stamp is fixed to X here and in the runs compared below, since a stamp that differed
    // between two runs would break the byte comparison.
    const auto saved =
        RunInProcess(Joined({"--stamp", "X", "--salva-stagione", File()}, c.options),
                     c.standardInput);
    // Status 2 means the options were refused, which leaves nothing to replay. Any other status
    // passes, so a row whose run does not end with 0 can still be compared; the loop then asks the
    // replay for the same status.
    ASSERT_NE(saved.exitStatus, 2) << saved.standardError;
    for (const std::string format : {"testo", "csv", "json", "html", "ics", "xlsx"}) {
        SCOPED_TRACE(format);
        std::vector<std::string> written = {"--stamp", "X", "--formato", format};
        const bool dated = std::find(c.options.begin(), c.options.end(), "--inizio") != c.options.end();
        if (format == "ics" && !dated) continue;
        // The options that choose the season come from the file; the names too.
        std::vector<std::string> replayOptions;
        for (std::size_t i = 0; i < c.options.size(); ++i) {
            // These two choose what is shown, not the season, so the replay has to be given them
            // again.
            if (c.options[i] == "--squadra" || c.options[i] == "--riepilogo") {
                replayOptions.push_back(c.options[i]);
                // The value is the next argument, and ++i steps over it. In OneTeamShown, i is 2
                // at --squadra, C at 3 is copied, and the loop goes on from A at 4. A row must put
                // a value after --squadra, or this would read past the end.
                if (c.options[i] == "--squadra") replayOptions.push_back(c.options[++i]);
            }
        }
        const auto direct = RunInProcess(
            Joined(Joined({"--stamp", "X", "--formato", format}, c.options), {}), c.standardInput);
        // No names and no standard input are passed, so the teams have to come from the file.
        const auto replayed =
            RunInProcess(Joined(Joined(written, {"--stagione", File()}), replayOptions));
        EXPECT_EQ(replayed.standardOutput, direct.standardOutput);
        EXPECT_EQ(replayed.exitStatus, direct.exitStatus);
    }
}

// The rows vary where the names come from, the method, the return round, dates, kick-off, seed and
// constraints. In the draw row 2027-01-24 is 14 days after the start, which at one matchday a week
// is the third.
INSTANTIATE_TEST_SUITE_P(
    Driver, SeasonReplayed,
    ::testing::Values(
        ReplayCase{"ClassicFromStandardInput", {}, "Atalanta\nBologna\nCagliari\n"},
        ReplayCase{"ClassicEndingInErrore", {"A", "B", "C", "D", "E", "F", "G", "H", "I"}, ""},
        ReplayCase{"BergerFideWithDates",
                   {"--metodo=berger", "--andata-ritorno=fide", "--inizio", "2027-09-05",
                    "--salta", "2027-10-31", "--ora", "15:30", "--fuso", "Europe/Rome",
                    "--durata", "105", "A", "B", "C", "D", "E"},
                   ""},
        ReplayCase{"DrawAndConstraintsByName",
                   {"--metodo=berger", "--sorteggio=20261215", "--stesso-campo", "Inter,Milan",
                    "--numero", "Atalanta=1", "--inizio=2027-01-10",
                    "--in-casa=Genoa:2027-01-24", "--riepilogo", "Atalanta", "Genoa", "Inter",
                    "Lazio", "Milan", "Roma"},
                   ""},
        ReplayCase{"NamedChampionship",
                   {"--nome", "Allievi provinciali 2027/28", "--metodo=berger", "--inizio",
                    "2027-09-05", "--ora", "15:30", "--fuso", "Europe/Rome", "A", "B", "C"},
                   ""},
        ReplayCase{"OneTeamShown",
                   {"--metodo=berger", "--andata-ritorno", "--squadra", "C", "A", "B", "C"},
                   ""}),
    sferandi::testing::CaseName());

TEST(SeasonFileRuns, ADrawWithoutSeedIsSavedWithTheSeedDrawn) {
    QTemporaryDir folder;
    const std::string file = folder.filePath("sorteggio.sferandi").toStdString();
    // No number follows --sorteggio, so the driver draws the seed itself. The replay does not ask
    // for a draw: equal output shows that the file holds the seed that was used.
    const auto drawn = RunInProcess(
        {"--stamp", "X", "--metodo=berger", "--sorteggio", "--salva-stagione", file, "A", "B",
         "C", "D", "E", "F"});
    ASSERT_EQ(drawn.exitStatus, 0) << drawn.standardError;
    const auto replayed = RunInProcess({"--stamp", "X", "--stagione", file});
    EXPECT_EQ(replayed.standardError, "");
    EXPECT_EQ(replayed.standardOutput, drawn.standardOutput);
}

TEST(SeasonFileRuns, OptionsBesideTheFileOverrideIt) {
    QTemporaryDir folder;
    const std::string file = folder.filePath("s.sferandi").toStdString();
    // The first replay below names no method, so Berger must come from the file. The saved
    // constraint on A and B has to give way there, as neither is among P, Q and R.
    ASSERT_EQ(RunInProcess({"--salva-stagione", file, "--metodo=berger", "--stesso-campo=A,B",
                            "A", "B", "C", "D"})
                  .exitStatus,
              0);
    // Other names replace the teams, another method the file's; constraints
    // typed replace the file's.
    EXPECT_EQ(RunInProcess({"--stamp", "X", "--stagione", file, "--andata-ritorno",
                            "--stesso-campo=P,Q", "P", "Q", "R"})
                  .standardOutput,
              RunInProcess({"--stamp", "X", "--metodo=berger", "--andata-ritorno",
                            "--stesso-campo=P,Q", "P", "Q", "R"})
                  .standardOutput);
    // The file's constraint is checked against the method asked for.
    const auto classic = RunInProcess({"--stagione", file, "--metodo=classico"});
    EXPECT_EQ(classic.exitStatus, 2);
    EXPECT_NE(classic.standardError.find("valgono solo con --metodo berger"), std::string::npos);
}

// The name saved with the season comes back from the file; --nome beside
// it replaces it, and an empty --nome takes it away.
TEST(SeasonFileRuns, TheChampionshipsNameIsSavedAndCanBeReplacedOrTakenAway) {
    QTemporaryDir folder;
    const std::string file = folder.filePath("nome.sferandi").toStdString();
    ASSERT_EQ(RunInProcess({"--salva-stagione", file, "--nome", "Allievi", "A", "B"}).exitStatus,
              0);
    // Keeps the output up to the team count, the part where the championship's line appears. Were
    // that text absent, find would give npos and substr the whole output, and the comparisons
    // would fail.
    const auto header = [&](std::vector<std::string> options) {
        const auto run = RunInProcess(Joined({"--stamp", "X", "--stagione", file}, options));
        EXPECT_EQ(run.exitStatus, 0) << run.standardError;
        return run.standardOutput.substr(0, run.standardOutput.find("Numero squadre"));
    };
    const std::string stampBlock = "===================================\nX\n"
                                   "===================================\n\n";
    EXPECT_EQ(header({}), stampBlock + "Campionato: Allievi\n");
    EXPECT_EQ(header({"--nome", "Giovanissimi"}), stampBlock + "Campionato: Giovanissimi\n");
    EXPECT_EQ(header({"--nome="}), stampBlock);
}

TEST(SeasonFileRuns, ANameTheFileHoldsIsCheckedAsOnTheCommandLine) {
    QTemporaryDir folder;
    const QString path = folder.filePath("nome.sferandi");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // In a raw string \n stays a backslash and an n, which the JSON reader turns into a line
    // break. A real line break inside a JSON string would make the file invalid JSON, and the name
    // would not be reached.
    file.write(R"({"formato": "sferandi-stagione", "versione": 2, "nome": "Due\nrighe", )"
               R"("squadre": ["A", "B"], "metodo": "classico", "ritorno": "nessuno"})");
    // QFile buffers its writes, so the file must be closed before the driver opens the path.
    file.close();
    const auto run = RunInProcess({"--stagione", path.toStdString()});
    EXPECT_EQ(run.exitStatus, 2);
    EXPECT_EQ(run.standardOutput, "");
    EXPECT_EQ(run.standardError.substr(0, run.standardError.find('\n')),
              "sferandi-calendario: Il nome del campionato contiene un a capo all'interno del "
              "nome.");
}

struct BrokenCase {
    std::string name;
    std::string content;  // empty: no file at all
    std::string message;
};

class SeasonFileBroken : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(SeasonFileBroken, IsRefusedWithItsReasonAndNothingWritten) {
    QTemporaryDir folder;
    const QString path = folder.filePath("rotto.sferandi");
    if (!GetParam().content.empty()) {
        // Lives only in this block: the destructor closes the file, and so flushes it, before the
        // run reads it.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(GetParam().content.data(), static_cast<qint64>(GetParam().content.size()));
    }
    // Names wait on standard input too, so a driver that fell back to them would print a calendar
    // and fail the test.
    const auto run = RunInProcess({"--stagione", path.toStdString()}, "A\nB\n");
    EXPECT_EQ(run.exitStatus, 2);
    EXPECT_EQ(run.standardOutput, "");
    const std::string expected = "sferandi-calendario: Il file di stagione \"" +
                                 path.toStdString() + "\" " + GetParam().message + "\n";
    EXPECT_EQ(run.standardError.substr(0, expected.size()), expected);
}

// The truncated text is 53 bytes long and stops inside the string opened at byte 49; counting from
// 1, the error stands at byte 54, just past the end. Version 7 is refused as too new, while other
// tests here write versions 1 and 2.
INSTANTIATE_TEST_SUITE_P(
    Driver, SeasonFileBroken,
    ::testing::Values(
        BrokenCase{"Missing", "", "non esiste."},
        BrokenCase{"Truncated", R"({"formato": "sferandi-stagione", "versione": 1, "squa)",
                   "non è JSON valido al byte 54: un testo non è chiuso dalle virgolette."},
        BrokenCase{"FutureVersion", R"({"formato": "sferandi-stagione", "versione": 7})",
                   "è di una versione più recente del formato (7): aggiornare Sferandi per "
                   "leggerlo."}),
    sferandi::testing::CaseName());

TEST(SeasonFileRuns, ATeamCountTheFileCannotHaveIsRefusedAsOnTheCommandLine) {
    QTemporaryDir folder;
    const QString path = folder.filePath("uno.sferandi");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The JSON is complete, so the refusal comes from the number of teams, in the words used for a
    // season typed on the command line.
    file.write(R"({"formato": "sferandi-stagione", "versione": 1, "squadre": ["Solo"], )"
               R"("metodo": "classico", "ritorno": "nessuno"})");
    file.close();
    const auto run = RunInProcess({"--stagione", path.toStdString()});
    EXPECT_EQ(run.exitStatus, 2);
    EXPECT_EQ(run.standardError.substr(0, run.standardError.find('\n')),
              "sferandi-calendario: Numero di squadre non valido: 1. Un campionato richiede da 2 "
              "a 40 squadre.");
}

TEST(SeasonFileRuns, AFileThatCannotBeWrittenFailsTheRunBeforeAnyOutput) {
    QTemporaryDir folder;
    // The folder manca is not created. Status 1 marks the failure to write, against 2 for refused
    // input, and the empty output shows that saving comes before the calendar is printed.
    const std::string file = folder.filePath("manca/s.sferandi").toStdString();
    const auto run = RunInProcess({"--salva-stagione", file, "A", "B"});
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(run.standardOutput, "");
    EXPECT_EQ(run.standardError,
              "sferandi-calendario: Il file di stagione \"" + file + "\" non si può creare: la cartella non esiste.\n");
}

}  // namespace
