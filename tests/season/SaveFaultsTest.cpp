// Saving a season whatever fails, on a real small tmpfs: a full disk, and,
// through the fault shim loaded with LD_PRELOAD, the failures a tmpfs
// cannot give (a failed write, sync, close or rename, short writes). The
// old file stays byte for byte as it was, nothing is left beside it, and
// the failure is told in our words.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QTemporaryDir>
#include <cerrno>
#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <set>
#include <string>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <variant>

#include "AtomicFile.h"
#include "CaseName.h"
#include "SeasonFile.h"
#include "SmallDisk.h"
#include "SmallSeasons.h"

namespace {

using namespace sferandi::season;
using sferandi::testing::SmallDisk;

// A season of about `bytes` bytes on disk (at most some 5 KB): long team
// names.
SeasonSpec SeasonOfAbout(std::size_t bytes) {
    SeasonSpec asked = sferandi::testing::BergerSeason(20);
    for (std::string& name : asked.teams) {
        name += " " + std::string(std::min<std::size_t>(bytes / 20, 240), 'x');
    }
    return asked;
}

QByteArray FileBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return QByteArray::fromStdString(
        std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()));
}

std::set<std::string> Names(const std::string& folder) {
    std::set<std::string> names;
    DIR* dir = ::opendir(folder.c_str());
    while (const dirent* entry = dir != nullptr ? ::readdir(dir) : nullptr) {
        if (std::string(entry->d_name) != "." && std::string(entry->d_name) != "..") {
            names.insert(entry->d_name);
        }
    }
    if (dir != nullptr) ::closedir(dir);
    return names;
}

// Arms the fault shim for the files of `folder` while it lives.
class ArmedFault {
public:
    ArmedFault(const std::string& call, int error, const std::string& folder) {
        if (call.empty()) return;
        ::setenv("SFERANDI_FAULT_ERRNO", std::to_string(error).c_str(), 1);
        ::setenv("SFERANDI_FAULT_UNDER", folder.c_str(), 1);
        ::setenv("SFERANDI_FAULT_CALL", call.c_str(), 1);
    }
    ArmedFault(const ArmedFault&) = delete;
    ArmedFault& operator=(const ArmedFault&) = delete;
    ~ArmedFault() { ::unsetenv("SFERANDI_FAULT_CALL"); }
};

struct FaultCase {
    std::string name;
    std::size_t oldBytes;  // the season already on disk
    std::size_t newBytes;  // the season saved over it
    bool fillDisk;
    std::string call;  // for the fault shim; empty: none
    int error;
    std::string reason;  // empty: the save succeeds
    bool newInPlace;     // the new file has replaced the old one
};

class SaveFault : public ::testing::TestWithParam<FaultCase> {};

TEST_P(SaveFault, KeepsTheOldFileWholeAndSaysWhy) {
    const FaultCase& row = GetParam();
    const SmallDisk disk(64 * 1024);
    if (!disk.Mounted()) {
        GTEST_SKIP() << disk.Refusal();
    }
    const std::string path = disk.Path() + "/lega.sferandi";
    ASSERT_FALSE(WriteSeasonFile(std::filesystem::path(path), SeasonOfAbout(row.oldBytes)));
    const QByteArray old = FileBytes(path);
    const QByteArray saved = SeasonFileBytes(SeasonOfAbout(row.newBytes));
    if (row.fillDisk) {
        ASSERT_TRUE(disk.Fill());
    }
    const std::set<std::string> before = Names(disk.Path());

    std::optional<SeasonFileError> error;
    {
        const ArmedFault fault(row.call, row.error, disk.Path());
        error = WriteSeasonFile(std::filesystem::path(path), SeasonOfAbout(row.newBytes));
    }
    if (row.reason.empty()) {
        EXPECT_FALSE(error) << (error ? error->reason : "");
    } else {
        ASSERT_TRUE(error);
        EXPECT_EQ(error->reason, row.reason);
    }
    EXPECT_EQ(FileBytes(path), row.newInPlace ? saved : old);
    // Once the new file has taken its place, the old one is kept beside it.
    std::set<std::string> after = before;
    if (row.newInPlace) {
        after.insert("lega.sferandi~");
        EXPECT_EQ(FileBytes(path + "~"), old);
    }
    EXPECT_EQ(Names(disk.Path()), after);
}

const std::string kDiskError = "il disco ha dato un errore di lettura o scrittura";

INSTANTIATE_TEST_SUITE_P(
    Season, SaveFault,
    ::testing::Values(
        // The last write of a small file is the one a buffered writer forgot.
        FaultCase{"FullDiskSmallSeason", 1000, 1200, true, "", 0,
                  "non si può scrivere: il disco è pieno", false},
        FaultCase{"FullDiskLargeSeason", 10000, 10000, true, "", 0,
                  "non si può scrivere: il disco è pieno", false},
        FaultCase{"WriteFails", 1000, 1200, false, "write", EIO,
                  "non si può scrivere: " + kDiskError, false},
        FaultCase{"QuotaExceeded", 1000, 1200, false, "write", EDQUOT,
                  "non si può scrivere: lo spazio concesso sul disco è esaurito", false},
        FaultCase{"SyncFails", 1000, 1200, false, "fsync", EIO,
                  "non si può scrivere: " + kDiskError, false},
        FaultCase{"CloseFails", 1000, 1200, false, "close", EIO,
                  "non si può scrivere: " + kDiskError, false},
        FaultCase{"RenameFails", 1000, 1200, false, "rename", EACCES,
                  "non si può scrivere: permesso negato", false},
        FaultCase{"ShortWrites", 1000, 1200, false, "short", 0, "", true},
        FaultCase{"FolderSyncFails", 1000, 1200, false, "dirsync", EIO,
                  "è stato scritto, ma il disco non ne conferma la registrazione: " + kDiskError,
                  true}),
    sferandi::testing::CaseName());

// What stands at the path and is not a regular file is refused and left
// exactly as it was.
struct TargetCase {
    std::string name;
    mode_t type;  // S_IFIFO, S_IFCHR, S_IFDIR
    std::string reason;
};

class SaveTarget : public ::testing::TestWithParam<TargetCase> {};

TEST_P(SaveTarget, ThatIsNoRegularFileIsLeftAlone) {
    const QTemporaryDir temporary;
    ASSERT_TRUE(temporary.isValid());
    const std::string folder = temporary.path().toStdString();
    const std::string path = folder + "/lega.sferandi";
    const std::string link = folder + "/collegamento.sferandi";
    const TargetCase& row = GetParam();
    const int made = row.type == S_IFDIR ? ::mkdir(path.c_str(), 0700)
                                         : ::mknod(path.c_str(), row.type | 0600, makedev(1, 3));
    if (made != 0) {
        GTEST_SKIP() << "the target cannot be made here (errno " << errno << "): not root";
    }
    ASSERT_EQ(::symlink(path.c_str(), link.c_str()), 0);
    struct stat before {};
    ASSERT_EQ(::lstat(path.c_str(), &before), 0);

    for (const std::string& target : {path, link}) {
        const auto error = WriteSeasonFile(std::filesystem::path(target), SeasonOfAbout(100));
        ASSERT_TRUE(error) << target;
        EXPECT_EQ(error->reason, row.reason) << target;
    }
    struct stat after {};
    ASSERT_EQ(::lstat(path.c_str(), &after), 0);
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_rdev, before.st_rdev);
    EXPECT_EQ(Names(folder), (std::set<std::string>{"collegamento.sferandi", "lega.sferandi"}));
}

INSTANTIATE_TEST_SUITE_P(
    Season, SaveTarget,
    ::testing::Values(TargetCase{"Fifo", S_IFIFO, "è una pipe, non un file"},
                      TargetCase{"DeviceNode", S_IFCHR, "è un dispositivo, non un file"},
                      TargetCase{"Folder", S_IFDIR, "è una cartella, non un file"}),
    sferandi::testing::CaseName());

TEST(SaveTarget, ALinkToASeasonIsKeptAndTheSeasonItLeadsToIsWritten) {
    const QTemporaryDir temporary;
    ASSERT_TRUE(temporary.isValid());
    const std::string folder = temporary.path().toStdString();
    const std::string path = folder + "/lega.sferandi";
    const std::string link = folder + "/ultima.sferandi";
    ASSERT_FALSE(WriteSeasonFile(std::filesystem::path(path), SeasonOfAbout(100)));
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    ASSERT_EQ(::symlink("lega.sferandi", link.c_str()), 0);

    ASSERT_FALSE(WriteSeasonFile(std::filesystem::path(link), SeasonOfAbout(2000)));
    struct stat status {};
    ASSERT_EQ(::lstat(link.c_str(), &status), 0);
    EXPECT_TRUE(S_ISLNK(status.st_mode));
    EXPECT_EQ(FileBytes(path), SeasonFileBytes(SeasonOfAbout(2000)));
    ASSERT_EQ(::stat(path.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0640u);
    // The season it replaced is kept beside the file written, not the link.
    EXPECT_EQ(Names(folder),
              (std::set<std::string>{"lega.sferandi", "lega.sferandi~", "ultima.sferandi"}));
    EXPECT_EQ(FileBytes(path + "~"), SeasonFileBytes(SeasonOfAbout(100)));
}

TEST(SaveTarget, ANameAsLongAsTheSystemAllowsIsSaved) {
    const QTemporaryDir temporary;
    ASSERT_TRUE(temporary.isValid());
    const std::string folder = temporary.path().toStdString();
    const std::string name = std::string(255 - 9, 'n') + ".sferandi";
    const std::string path = folder + "/" + name;
    const auto error = WriteSeasonFile(std::filesystem::path(path), SeasonOfAbout(100));
    EXPECT_FALSE(error) << error->reason;
    EXPECT_EQ(FileBytes(path), SeasonFileBytes(SeasonOfAbout(100)));
    EXPECT_EQ(Names(folder), std::set<std::string>{name});
}

}  // namespace
