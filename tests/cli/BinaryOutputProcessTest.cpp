// The formats whose bytes mean nothing on a terminal (the PDF and the
// spreadsheet), written by the program as a real process: refused when
// standard output is a terminal, and the spreadsheet's temporary file
// refused with its reason when the temporary folder is missing.

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "CaseName.h"
#include "ChildProcess.h"
#include "SmallDisk.h"

namespace {

using sferandi::testing::ProcessOutcome;
using sferandi::testing::RunProcess;

const std::string kProgram = SFERANDI_CALENDARIO_EXE;

struct TerminalCase {
    std::string name;
    std::string format;
    std::string message;
    std::string fileStart;  // the format's first bytes, which must not appear

    friend void PrintTo(const TerminalCase& c, std::ostream* os) { *os << c.name; }
};

class BinaryOnTerminal : public ::testing::TestWithParam<TerminalCase> {};

// Run under `script`, the program's standard output is a terminal.
TEST_P(BinaryOnTerminal, IsRefusedWithAMessageAndStatusTwo) {
    const TerminalCase& c = GetParam();
    const ProcessOutcome outcome = RunProcess(
        SFERANDI_SCRIPT, {"--quiet", "--return", "--command",
                          "'" + kProgram + "' --formato " + c.format + " Atalanta Bologna",
                          "/dev/null"},
        {}, {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM=xcb"});
    ASSERT_TRUE(outcome.exited);
    EXPECT_EQ(outcome.exitStatus, 2);
    EXPECT_NE(outcome.standardOutput.find("sferandi-calendario: " + c.message), std::string::npos)
        << outcome.standardOutput;
    EXPECT_EQ(outcome.standardOutput.find(c.fileStart), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Driver, BinaryOnTerminal,
    ::testing::Values(
        TerminalCase{"Pdf", "pdf",
                     "Il PDF non si scrive sul terminale: reindirizzare l'output standard su un "
                     "file, per esempio \"> calendario.pdf\".",
                     "%PDF"},
        TerminalCase{"Spreadsheet", "xlsx",
                     "Il foglio di calcolo non si scrive sul terminale: reindirizzare l'output "
                     "standard su un file, per esempio \"> calendario.xlsx\".",
                     "PK"}),
    sferandi::testing::CaseName());

TEST(SpreadsheetTemporaryFolder, MissingIsAnErrorOfStatusOneAndNothingIsWritten) {
    const ProcessOutcome outcome =
        RunProcess(kProgram, {"--formato", "xlsx", "Atalanta", "Bologna"}, {},
                   {"TMPDIR=/nonexistent/sferandi"});
    ASSERT_TRUE(outcome.exited);
    EXPECT_EQ(outcome.exitStatus, 1);
    EXPECT_EQ(outcome.standardOutput, "");
    EXPECT_EQ(outcome.standardError,
              "sferandi-calendario: Impossibile scrivere il foglio di calcolo: il file "
              "temporaneo non si pu\xC3\xB2 creare: la cartella /nonexistent/sferandi non "
              "esiste.\n");
}

// The spreadsheet library's own "[ERROR]" lines and the loader's English
// never reach the terminal: standard error holds our one sentence.
TEST(SpreadsheetTemporaryFolder, FullIsSaidInOurWordsAlone) {
    const sferandi::testing::SmallDisk disk(64 * 1024);
    if (!disk.Mounted()) {
        GTEST_SKIP() << disk.Refusal();
    }
    ASSERT_TRUE(disk.Fill());
    const ProcessOutcome outcome = RunProcess(
        kProgram, {"--formato", "xlsx", "Atalanta", "Bologna"}, {}, {"TMPDIR=" + disk.Path()});
    EXPECT_EQ(outcome.exitStatus, 1);
    EXPECT_EQ(outcome.standardOutput, "");
    EXPECT_EQ(outcome.standardError,
              "sferandi-calendario: Impossibile scrivere il foglio di calcolo: i file temporanei "
              "non si possono scrivere nella cartella " + disk.Path() +
                  ": il disco \xC3\xA8 pieno.\n");
}

TEST(SpreadsheetLibrary, BrokenIsSaidInOurWordsAlone) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // An empty file under the library's name, found first by the loader.
    QFile broken(folder.filePath(SFERANDI_XLSXWRITER_SONAME));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.close();
    const ProcessOutcome outcome =
        RunProcess(kProgram, {"--formato", "xlsx", "Atalanta", "Bologna"}, {},
                   {"LD_LIBRARY_PATH=" + folder.path().toStdString()});
    EXPECT_EQ(outcome.exitStatus, 1);
    EXPECT_EQ(outcome.standardOutput, "");
    EXPECT_EQ(outcome.standardError,
              "sferandi-calendario: Impossibile scrivere il foglio di calcolo: la libreria "
              "libxlsxwriter manca o \xC3\xA8 danneggiata: va reinstallata.\n");
}

}  // namespace
