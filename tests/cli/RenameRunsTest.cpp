// --rinomina: a club of the season file takes another name and keeps its
// identity, so the calendar's events keep their UIDs and the file saved
// with the new name gives the same calendar; what it cannot rename is
// refused with one sentence.

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <set>
#include <string>
#include <vector>

#include "CaseName.h"
#include "DriverRun.h"
#include "InProcessDriver.h"

namespace {

using sferandi::testing::RunInProcess;

// Runs the driver in process to check that renaming a club leaves its calendar events the same.
// The fixture saves a dated season of five teams to a temporary folder, Ics replays that file with
// extra options, and Lines gathers the calendar lines that begin with a given text, so that two
// outputs can be compared as sets. Contents reads the raw bytes of a saved file. The refusal table
// works on a season of three teams and compares the full error text.
std::set<std::string> Lines(const std::string& text, const std::string& start) {
    std::set<std::string> lines;
    std::size_t at = 0;
    while ((at = text.find("\r\n" + start, at)) != std::string::npos) {
        const std::size_t end = text.find("\r\n", at + 2);
        lines.insert(text.substr(at + 2, end - at - 2));
        // The CRLF that ends one line also opens the next, so the search resumes on it and not
        // past it. With no CRLF left, end is npos: substr takes the rest and the next find stops
        // the loop.
        at = end;
    }
    return lines;
}

std::string Contents(const std::string& path) {
    QFile file(QString::fromStdString(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

class Rename : public ::testing::Test {
protected:
    void SetUp() override {
        // The fourth name itself holds a "=", so a rename has to reach it by place, as #4. A
        // failed ASSERT here keeps the test body from running.
        const auto saved = RunInProcess({"--stamp", "X", "--metodo", "berger", "--andata-ritorno",
                                         "--inizio", "2027-09-05", "--ora", "15:00", "--fuso",
                                         "Europe/Rome", "--salva-stagione", File(), "Bari",
                                         "Como", "Lecce", "Pisa=Ovest", "Parma"});
        ASSERT_EQ(saved.exitStatus, 0) << saved.standardError;
    }
    std::string File() const { return folder_.filePath("lega.sferandi").toStdString(); }
    std::string Ics(std::vector<std::string> options) const {
        std::vector<std::string> arguments = {"--stamp", "X", "--formato", "ics", "--stagione",
                                              File()};
        arguments.insert(arguments.end(), options.begin(), options.end());
        const auto run = RunInProcess(arguments);
        // EXPECT, because ASSERT returns without a value and cannot be used in a function that
        // returns a string.
        EXPECT_EQ(run.exitStatus, 0) << run.standardError;
        return run.standardOutput;
    }
    QTemporaryDir folder_;
};

TEST_F(Rename, KeepsEveryUidAndNamesTheClubAnew) {
    const std::string before = Ics({});
    const std::string after = Ics({"--rinomina", "Bari=Bergamo", "--rinomina", "#4=Pisa"});
    EXPECT_EQ(Lines(after, "UID:"), Lines(before, "UID:"));
    // Two empty sets would be equal too, so the count is needed: five teams make 10 pairs, and
    // home and away give 20 matches with a UID apiece.
    EXPECT_EQ(Lines(after, "UID:").size(), 20U);
    EXPECT_EQ(after.find("Bari"), std::string::npos);
    EXPECT_EQ(after.find("Pisa=Ovest"), std::string::npos);
    EXPECT_NE(after.find("SUMMARY:Bergamo - "), std::string::npos);
    EXPECT_NE(after.find(" - Pisa\r\n"), std::string::npos);
}

TEST_F(Rename, SavedTheFileHoldsTheNewNameAndTheSameCalendar) {
    const std::string before = Ics({});
    // Read before the next run, which loads and saves the same path; the earlier bytes must then
    // be found in the copy whose name ends in "~".
    const std::string old = Contents(File());
    const auto saved = RunInProcess({"--stamp", "X", "--stagione", File(), "--rinomina",
                                     "Bari=Bergamo", "--salva-stagione", File()});
    ASSERT_EQ(saved.exitStatus, 0) << saved.standardError;
    EXPECT_EQ(Contents(File() + "~"), old);
    const std::string after = Ics({});
    EXPECT_EQ(Lines(after, "UID:"), Lines(before, "UID:"));
    EXPECT_EQ(Lines(after, "DTSTART:"), Lines(before, "DTSTART:"));
    EXPECT_NE(after.find("SUMMARY:Bergamo - "), std::string::npos);
}

struct RefusalCase {
    std::string name;
    std::vector<std::string> arguments;
    std::string message;
};

class RenameRefused : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(RenameRefused, SaysWhyInOneSentence) {
    QTemporaryDir folder;
    const std::string file = folder.filePath("lega.sferandi").toStdString();
    ASSERT_EQ(RunInProcess({"--salva-stagione", file, "Bari", "Como", "Lecce"}).exitStatus, 0);
    std::vector<std::string> arguments = GetParam().arguments;
    for (std::string& argument : arguments) {
        // Rows write FILE where the path goes, since the folder is made only when the test runs.
        if (argument == "FILE") argument = file;
    }
    const auto run = RunInProcess(arguments);
    EXPECT_EQ(run.exitStatus, 2);
    EXPECT_EQ(run.standardOutput, "");
    // The whole text is compared, so a second sentence or a missing usage line fails the test.
    EXPECT_EQ(run.standardError, "sferandi-calendario: " + GetParam().message + "\n" +
                                     "Usare \"sferandi-calendario --help\" per le istruzioni.\n");
}

INSTANTIATE_TEST_SUITE_P(
    Driver, RenameRefused,
    ::testing::Values(
        RefusalCase{"WithoutTheSeasonFile",
                    {"--rinomina", "Bari=Bergamo", "Bari", "Como"},
                    "L'opzione --rinomina vale solo con --stagione, per le squadre del file di "
                    "stagione."},
        RefusalCase{"WithoutTheNewName",
                    {"--stagione", "FILE", "--rinomina", "Bari"},
                    "L'opzione --rinomina vuole SQUADRA=NUOVO. Per i nomi che contengono \"=\" "
                    "usare #K, la K-esima squadra dell'elenco."},
        RefusalCase{"AClubTheFileHasNot",
                    {"--stagione", "FILE", "--rinomina", "Roma=Lazio"},
                    "Squadra sconosciuta in --rinomina \"Roma=Lazio\": \"Roma\"."}),
    sferandi::testing::CaseName());

}  // namespace
