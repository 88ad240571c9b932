// The spreadsheet's own duties, beside what the second reader checks of its
// content (tests/cli/xlsx_second_reader.py): it is dated with the run's
// moment, it leaves no temporary file behind on any path, and what the
// library refuses comes back as an Italian reason instead of a broken file.

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <chrono>
#include <optional>
#include <thread>
#include <vector>
#include <string>

#include "CaseName.h"
#include "SeasonFixtures.h"
#include "SmallDisk.h"
#include "XlsxCalendar.h"
#include "XlsxLibrary.h"
#include "XlsxWorkbook.h"

namespace {

using sferandi::outputs::XlsxCalendar;
using sferandi::outputs::XlsxError;
using sferandi::testing::ClubNames;
using sferandi::testing::ContextOf;
using sferandi::testing::SeasonOf;

// Points the temporary folder elsewhere for one test.
class TemporaryFolder {
public:
    explicit TemporaryFolder(const QString& path) : saved_(qgetenv("TMPDIR")) {
        qputenv("TMPDIR", QFile::encodeName(path));
    }
    ~TemporaryFolder() { qputenv("TMPDIR", saved_); }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

private:
    QByteArray saved_;
};

TEST(XlsxStamp, FollowsTheContextsMoment) {
    const auto season = SeasonOf(ClubNames(6));
    const QDateTime moment(QDate(2001, 2, 3), QTime(4, 5, 6), QTimeZone::utc());
    const std::string first = XlsxCalendar(season, ContextOf("", {}, moment)).text;
    EXPECT_TRUE(first.starts_with("PK\x03\x04"));
    EXPECT_EQ(XlsxCalendar(season, ContextOf("", {}, moment)).text, first);
    EXPECT_NE(XlsxCalendar(season, ContextOf("", {}, moment.addSecs(1))).text, first);
}

// A stamp that is no date gives the start of 1970, which the library would
// take for "now": the file must not change when the clock's second does.
TEST(XlsxStamp, TheStartOf1970IsNoClockReading) {
    const auto season = SeasonOf(ClubNames(4));
    const auto context = sferandi::outputs::StampedContext("prova");
    const std::string first = XlsxCalendar(season, context).text;
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    EXPECT_EQ(XlsxCalendar(season, context).text, first);
}

struct FolderCase {
    std::string name;
    std::vector<std::string> teams;
    // Part of the reason the library's refusal gives, or none: written.
    std::optional<std::string> refusal;

    friend void PrintTo(const FolderCase& c, std::ostream* os) { *os << c.name; }
};

class XlsxTemporaryFiles : public ::testing::TestWithParam<FolderCase> {};

TEST_P(XlsxTemporaryFiles, AreGoneWhetherTheWorkbookIsWrittenOrRefused) {
    const FolderCase& c = GetParam();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const TemporaryFolder redirected(folder.path());
    const auto season = SeasonOf(c.teams);
    if (c.refusal) {
        try {
            XlsxCalendar(season, ContextOf("X"));
            ADD_FAILURE() << "written";
        } catch (const XlsxError& error) {
            EXPECT_NE(std::string(error.what()).find(*c.refusal), std::string::npos)
                << error.what();
        }
    } else {
        EXPECT_FALSE(XlsxCalendar(season, ContextOf("X")).text.empty());
    }
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList());
}

INSTANTIATE_TEST_SUITE_P(
    Xlsx, XlsxTemporaryFiles,
    ::testing::Values(
        FolderCase{"Written", ClubNames(20), std::nullopt},
        // A cell holds 32767 characters at most; the driver's names are far
        // shorter, a season built by other code need not be.
        FolderCase{"NameLongerThanACell", {std::string(40000, 'x'), "B"},
                   "un testo supera i 32767 caratteri che una cella pu\xC3\xB2 contenere"}),
    sferandi::testing::CaseName());

TEST(XlsxTemporaryFiles, AFolderThatIsMissingIsNamedInTheReason) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString missing = folder.filePath("mancante");
    const TemporaryFolder redirected(missing);
    try {
        XlsxCalendar(SeasonOf(ClubNames(4)), ContextOf("X"));
        ADD_FAILURE() << "written";
    } catch (const XlsxError& error) {
        EXPECT_NE(std::string(error.what()).find("il file temporaneo non si pu\xC3\xB2 creare: la "
                                                 "cartella "),
                  std::string::npos)
            << error.what();
        EXPECT_NE(std::string(error.what()).find(missing.toStdString()), std::string::npos);
    }
}

// A full temporary folder: the library's own English lines stay off the
// terminal, and the reason says the disk is full, not that compressing
// failed.
TEST(XlsxTemporaryFiles, AFullFolderIsSaidInOurWordsAndTheLibrarySaysNothing) {
    const sferandi::testing::SmallDisk disk(64 * 1024);
    if (!disk.Mounted()) {
        GTEST_SKIP() << disk.Refusal();
    }
    ASSERT_TRUE(disk.Fill());
    const TemporaryFolder redirected(QString::fromStdString(disk.Path()));
    ::testing::internal::CaptureStderr();
    try {
        XlsxCalendar(SeasonOf(ClubNames(4)), ContextOf("X"));
        ADD_FAILURE() << "written";
    } catch (const XlsxError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "i file temporanei non si possono scrivere nella cartella " + disk.Path() +
                      ": il disco \xC3\xA8 pieno");
    }
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

// Spreadsheets written on several threads at once (the window exports off
// its interface thread) keep the library quiet together, and standard
// error comes back whole when the last one ends.
TEST(XlsxTemporaryFiles, SpreadsheetsOnManyThreadsGiveStandardErrorBack) {
    const auto season = SeasonOf(ClubNames(4));
    ::testing::internal::CaptureStderr();
    std::vector<std::thread> writers;
    for (int thread = 0; thread < 6; ++thread) {
        writers.emplace_back([&season] {
            for (int round = 0; round < 15; ++round) {
                XlsxCalendar(season, ContextOf("X"));
            }
        });
    }
    for (std::thread& writer : writers) {
        writer.join();
    }
    std::fputs("dopo", stderr);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "dopo");
}

// The spreadsheet library is opened by name the first time a spreadsheet
// is written: one that is missing, or a library that is not it, is refused
// with a reason instead of a crash on the first call.
struct LibraryCase {
    std::string name;
    QString file;
    std::string reason;

    friend void PrintTo(const LibraryCase& c, std::ostream* os) { *os << c.name; }
};

class XlsxLibraryRefused : public ::testing::TestWithParam<LibraryCase> {};

TEST_P(XlsxLibraryRefused, WithItsReason) {
    const LibraryCase& c = GetParam();
    try {
        sferandi::outputs::OpenXlsxLibrary(c.file);
        ADD_FAILURE() << "opened";
    } catch (const XlsxError& error) {
        EXPECT_NE(std::string(error.what()).find(c.reason), std::string::npos) << error.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Xlsx, XlsxLibraryRefused,
    ::testing::Values(
        LibraryCase{"Missing", "libsferandi-nessuna.so.1",
                    "la libreria libxlsxwriter manca o \xC3\xA8 danneggiata: va reinstallata"},
        // An empty file where the library should be: the loader's own
        // words ("file too short") are not shown.
        LibraryCase{"Broken", "/dev/null",
                    "la libreria libxlsxwriter manca o \xC3\xA8 danneggiata: va reinstallata"},
        LibraryCase{"NotTheSpreadsheetLibrary", "libz.so.1",
                    "la libreria libxlsxwriter non ha la funzione workbook_new_opt"}),
    sferandi::testing::CaseName());

}  // namespace
