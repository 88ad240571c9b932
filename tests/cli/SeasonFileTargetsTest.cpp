// What --stagione and --salva-stagione are given besides a regular file on
// a healthy disk: a pipe, a device, a folder, the program's own output are
// refused at once with a sentence and left as they are; a full or failing
// disk keeps the season saved before; a file name that is not UTF-8 is
// used as the bytes given.

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <fstream>
#include <cerrno>
#include <fcntl.h>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "CaseName.h"
#include "ChildProcess.h"
#include "DriverRun.h"
#include "InProcessDriver.h"
#include "SmallDisk.h"
#include "NonRegularFiles.h"

namespace {

using sferandi::testing::RunInProcess;
using sferandi::testing::SmallDisk;

struct TargetCase {
    std::string name;
    // Makes the target in `folder`; empty, with `skip` said, where it cannot.
    std::function<std::string(const std::string& folder, std::string& skip)> make;
    std::string reason;
};

std::string Fifo(const std::string& folder, std::string& skip) {
    return sferandi::testing::MadeFifo(folder + "/tubo.sferandi", skip);
}

std::string NullNode(const std::string& folder, std::string& skip) {
    return sferandi::testing::MadeNullDevice(folder + "/null.sferandi", skip);
}

std::string Folder(const std::string& folder, std::string&) {
    const std::string path = folder + "/cartella.sferandi";
    return ::mkdir(path.c_str(), 0700) == 0 ? path : std::string();
}

const std::vector<TargetCase> kTargets = {
    {"Fifo", Fifo, "è una pipe, non un file"},
    {"DeviceNode", NullNode, "è un dispositivo, non un file"},
    {"Folder", Folder, "è una cartella, non un file"},
};

class SpecialTarget : public ::testing::TestWithParam<TargetCase> {
protected:
    std::string Made() {
        EXPECT_TRUE(folder_.isValid());
        std::string skip;
        std::string path = GetParam().make(folder_.path().toStdString(), skip);
        if (path.empty() && skip.empty()) {
            ADD_FAILURE() << "the target could not be made";
        }
        skip_ = skip;
        return path;
    }
    std::string Refusal(const std::string& path) const {
        return "sferandi-calendario: Il file di stagione \"" + path + "\" " + GetParam().reason +
               ".\n";
    }
    QTemporaryDir folder_;
    std::string skip_;
};

TEST_P(SpecialTarget, IsRefusedAtOnceAsASeasonToRead) {
    const std::string path = Made();
    if (path.empty()) GTEST_SKIP() << skip_;
    const auto run = RunInProcess({"--stagione", path}, "A\nB\n");
    EXPECT_EQ(run.exitStatus, 2);
    EXPECT_EQ(run.standardOutput, "");
    EXPECT_EQ(run.standardError.substr(0, Refusal(path).size()), Refusal(path));
}

struct Identity {
    mode_t mode = 0;
    ino_t inode = 0;
    dev_t device = 0;
    bool operator==(const Identity&) const = default;
};

Identity IdentityOf(const std::string& path) {
    struct stat status {};
    EXPECT_EQ(::lstat(path.c_str(), &status), 0) << path;
    return {status.st_mode, status.st_ino, status.st_rdev};
}

TEST_P(SpecialTarget, IsRefusedAndLeftAloneAsASeasonToSave) {
    const std::string path = Made();
    if (path.empty()) GTEST_SKIP() << skip_;
    const Identity before = IdentityOf(path);
    const auto run = RunInProcess({"--salva-stagione", path, "A", "B"});
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(run.standardOutput, "");
    EXPECT_EQ(run.standardError, Refusal(path));
    EXPECT_EQ(IdentityOf(path), before);
}

INSTANTIATE_TEST_SUITE_P(Driver, SpecialTarget, ::testing::ValuesIn(kTargets),
                         sferandi::testing::CaseName());

TEST(SpecialTargetRead, AnEndlessDeviceIsRefusedBeforeItIsRead) {
    const auto run = RunInProcess({"--stagione", "/dev/zero"});
    EXPECT_EQ(run.exitStatus, 2);
    EXPECT_EQ(run.standardError.substr(0, run.standardError.find('\n')),
              "sferandi-calendario: Il file di stagione \"/dev/zero\" è un dispositivo, non un "
              "file.");
}

std::string FileBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

const std::string kDriver = SFERANDI_CALENDARIO_EXE;

TEST(SeasonSave, ToTheProgramsOwnOutputSentToAFileIsRefused) {
    QTemporaryDir folder;
    const std::string output = folder.filePath("uscita.txt").toStdString();
    std::ofstream{output};
    const auto outcome = sferandi::testing::RunProcess(
        kDriver, {"--salva-stagione", "/dev/stdout", "A", "B"}, {}, {}, {"", output});
    EXPECT_EQ(outcome.exitStatus, 1);
    EXPECT_EQ(outcome.standardError,
              "sferandi-calendario: Il file di stagione \"/dev/stdout\" è un'uscita del "
              "programma stesso, non un file.\n");
    EXPECT_EQ(FileBytes(output), "");
}

// The fault the secretary met: a season saved on a disk that then filled
// up was replaced by an empty file, and the run said nothing.
TEST(SeasonSave, OnAFullDiskFailsTheRunAndKeepsTheSeasonSavedBefore) {
    const SmallDisk disk(64 * 1024);
    if (!disk.Mounted()) GTEST_SKIP() << disk.Refusal();
    const std::string path = disk.Path() + "/lega.sferandi";
    ASSERT_EQ(RunInProcess({"--salva-stagione", path, "Ancona", "Bari", "Como"}).exitStatus, 0);
    const std::string saved = FileBytes(path);
    ASSERT_TRUE(disk.Fill());
    const auto run = RunInProcess({"--salva-stagione", path, "Ancona", "Bari", "Como", "Dervio"});
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(run.standardOutput, "");
    EXPECT_EQ(run.standardError, "sferandi-calendario: Il file di stagione \"" + path +
                                     "\" non si può scrivere: il disco è pieno.\n");
    EXPECT_EQ(FileBytes(path), saved);
}

// A disk that fails in ways a tmpfs cannot, through the fault shim, in the
// program itself.
TEST(SeasonSave, AFailedSyncFailsTheProgramAndKeepsTheSeasonSavedBefore) {
    QTemporaryDir folder;
    const std::string path = folder.filePath("lega.sferandi").toStdString();
    ASSERT_EQ(RunInProcess({"--salva-stagione", path, "Ancona", "Bari"}).exitStatus, 0);
    const std::string saved = FileBytes(path);
    const auto outcome = sferandi::testing::RunProcess(
        kDriver, {"--salva-stagione", path, "Como", "Dervio"}, {},
        {"LD_PRELOAD=" SFERANDI_FAULT_SHIM,
         "ASAN_OPTIONS=detect_leaks=1:verify_asan_link_order=0", "SFERANDI_FAULT_CALL=fsync",
         "SFERANDI_FAULT_ERRNO=" + std::to_string(EIO),
         "SFERANDI_FAULT_UNDER=" + folder.path().toStdString()});
    EXPECT_EQ(outcome.exitStatus, 1);
    EXPECT_EQ(outcome.standardOutput, "");
    EXPECT_EQ(outcome.standardError,
              "sferandi-calendario: Il file di stagione \"" + path +
                  "\" non si può scrivere: il disco ha dato un errore di lettura o scrittura.\n");
    EXPECT_EQ(FileBytes(path), saved);
}

// A name that is not UTF-8 is the name of the file saved and opened, byte
// for byte, not its text with the wrong bytes replaced.
TEST(SeasonSave, ANameThatIsNotUtf8IsSavedAndOpenedAsGiven) {
    QTemporaryDir folder;
    const std::string path = folder.path().toStdString() + "/s\xff.sferandi";
    const auto saved = RunInProcess({"--salva-stagione", path, "--stamp", "2027-01-01T00:00:00Z",
                                     "Ancona", "Bari"});
    EXPECT_EQ(saved.exitStatus, 0) << saved.standardError;
    struct stat status {};
    EXPECT_EQ(::stat(path.c_str(), &status), 0);
    EXPECT_TRUE(S_ISREG(status.st_mode));
    EXPECT_EQ(::access((folder.path().toStdString() + "/s\xef\xbf\xbd.sferandi").c_str(), F_OK), -1);

    const auto opened = RunInProcess({"--stagione", path, "--stamp", "2027-01-01T00:00:00Z"});
    EXPECT_EQ(opened.exitStatus, 0) << opened.standardError;
    EXPECT_EQ(opened.standardOutput, saved.standardOutput);
}

}  // namespace
