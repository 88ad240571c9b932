// Writing the league's website into a folder on a real small tmpfs: a file
// where the folder should be, a read-only disk, a disk that fills up before
// or during the writing, a folder where a file of the site should be. Each
// file of the site is whole or as it was, nothing but the site's files is
// touched, nothing is left beside them, and the fault names the file.

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <dirent.h>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <sys/mount.h>
#include <sys/stat.h>
#include <vector>

#include "CaseName.h"
#include "SiteFolder.h"
#include "SmallDisk.h"

namespace {

using sferandi::testing::operator<<;

using namespace sferandi::outputs;
using sferandi::testing::SmallDisk;

// Every entry under `folder`, by path within it: a digest of a file's
// bytes, "/" for a folder.
using Tree = std::map<std::string, std::string>;

std::string Digest(const std::string& bytes) {
    return QCryptographicHash::hash(QByteArray::fromStdString(bytes), QCryptographicHash::Sha1)
        .toHex()
        .toStdString();
}

void ReadTree(const std::string& folder, const std::string& prefix, Tree& tree) {
    DIR* dir = ::opendir(folder.c_str());
    while (const dirent* entry = dir != nullptr ? ::readdir(dir) : nullptr) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..") continue;
        const std::string path = folder + "/" + name;
        struct stat status {};
        ::lstat(path.c_str(), &status);
        if (S_ISDIR(status.st_mode)) {
            tree[prefix + name] = "/";
            ReadTree(path, prefix + name + "/", tree);
        } else {
            std::ifstream file(path, std::ios::binary);
            tree[prefix + name] = Digest(std::string(std::istreambuf_iterator<char>(file), {}));
        }
    }
    if (dir != nullptr) ::closedir(dir);
}

Tree TreeOf(const std::string& folder) {
    Tree tree;
    ReadTree(folder, "", tree);
    return tree;
}

void Put(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// A site of `count` files of `size` bytes each, every byte telling the
// file and the run apart.
std::vector<SiteFile> Site(int count, std::size_t size, char run) {
    std::vector<SiteFile> files;
    for (int i = 1; i <= count; ++i) {
        files.push_back({"file" + std::to_string(i) + (i == count ? ".html" : ".ics"),
                         QByteArray(static_cast<qsizetype>(size), static_cast<char>(run + i))});
    }
    return files;
}

struct FolderCase {
    std::string name;
    std::size_t diskBytes;
    // Makes what is on the disk before the site is written; returns the
    // site's folder within the disk.
    std::function<std::string(const SmallDisk& disk)> prepare;
    std::vector<SiteFile> files;
    // The fault expected: its file ("" for the folder), and its reason;
    // nothing when the site is written whole.
    std::optional<SiteFolderFault> fault;
    // Whether the fault's file may be any file of the site (a disk filling
    // up stops wherever the room ends).
    bool anyFile = false;
};

const std::vector<SiteFile> kSite = Site(4, 3000, 'a');
const std::vector<SiteFile> kOldSite = Site(4, 2000, 'A');

std::string NewFolder(const SmallDisk& disk) { return disk.Path() + "/sito"; }

// The last run's site, a page of the league's own and a folder of photos.
std::string EarlierSite(const SmallDisk& disk) {
    const std::string folder = disk.Path() + "/sito";
    ::mkdir(folder.c_str(), 0755);
    for (const SiteFile& file : kOldSite) Put(folder + "/" + file.name, file.bytes.toStdString());
    Put(folder + "/chi-siamo.html", "<p>La lega</p>");
    ::mkdir((folder + "/foto").c_str(), 0755);
    Put(folder + "/foto/squadra.jpg", "jpeg");
    return folder;
}

std::string FileInstead(const SmallDisk& disk) {
    Put(disk.Path() + "/sito", "appunti");
    return disk.Path() + "/sito";
}

std::string ReadOnly(const SmallDisk& disk, const std::string& folder) {
    ::mount(nullptr, disk.Path().c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr);
    return folder;
}

std::string FolderInsteadOfPage(const SmallDisk& disk) {
    const std::string folder = EarlierSite(disk);
    ::unlink((folder + "/file3.ics").c_str());
    ::mkdir((folder + "/file3.ics").c_str(), 0755);
    Put(folder + "/file3.ics/dentro", "x");
    return folder;
}

const std::string kReadOnly = "il disco è di sola lettura";

class SiteFolder : public ::testing::TestWithParam<FolderCase> {};

TEST_P(SiteFolder, WritesEachFileWholeAndTouchesNothingElse) {
    const FolderCase& row = GetParam();
    const SmallDisk disk(row.diskBytes);
    if (!disk.Mounted()) {
        GTEST_SKIP() << disk.Refusal();
    }
    const std::string folder = row.prepare(disk);
    const Tree before = TreeOf(disk.Path());
    const std::string inDisk = folder.substr(disk.Path().size() + 1);

    const std::optional<SiteFolderFault> fault = WriteSiteFolder(folder, row.files);

    ASSERT_EQ(fault.has_value(), row.fault.has_value()) << (fault ? fault->reason : "written");
    std::size_t stop = row.files.size();
    if (fault) {
        EXPECT_EQ(fault->reason, row.fault->reason);
        if (row.anyFile) {
            ASSERT_FALSE(fault->file.empty());
        } else {
            EXPECT_EQ(fault->file, row.fault->file);
        }
        for (std::size_t i = 0; i < row.files.size(); ++i) {
            if (row.files[i].name == fault->file) stop = i;
        }
        if (fault->file.empty()) stop = 0;
    }
    // What the site was written over: each of its files new up to the
    // fault, as it was after; everything else as it was.
    Tree expected = before;
    for (std::size_t slash = 0; stop > 0 && slash != std::string::npos;) {
        slash = inDisk.find('/', slash + 1);
        expected[inDisk.substr(0, slash)] = "/";
    }
    for (std::size_t i = 0; i < stop; ++i) {
        expected[inDisk + "/" + row.files[i].name] = Digest(row.files[i].bytes.toStdString());
    }
    EXPECT_EQ(TreeOf(disk.Path()), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Site, SiteFolder,
    ::testing::Values(
        FolderCase{"NewFolder", 64 * 1024, NewFolder, kSite, std::nullopt},
        FolderCase{"NewFoldersAbove", 64 * 1024,
                   [](const SmallDisk& disk) { return disk.Path() + "/lega/2027/sito"; }, kSite,
                   std::nullopt},
        FolderCase{"OverTheLastOneLeavingTheLeaguesOwnFiles", 64 * 1024, EarlierSite, kSite,
                   std::nullopt},
        FolderCase{"AFileWhereTheFolderShouldBe", 64 * 1024, FileInstead, kSite,
                   SiteFolderFault{"", "esiste già e non è una cartella"}},
        FolderCase{"AFolderWhereAFileShouldBe", 64 * 1024, FolderInsteadOfPage, kSite,
                   SiteFolderFault{"file3.ics", "è una cartella, non un file"}},
        FolderCase{"ReadOnlyDiskNoFolder", 64 * 1024,
                   [](const SmallDisk& disk) { return ReadOnly(disk, NewFolder(disk)); }, kSite,
                   SiteFolderFault{"", "non si può creare: " + kReadOnly}},
        FolderCase{"ReadOnlyFolder", 64 * 1024,
                   [](const SmallDisk& disk) { return ReadOnly(disk, EarlierSite(disk)); }, kSite,
                   SiteFolderFault{"file1.ics", "non si può creare: " + kReadOnly}},
        FolderCase{"FullDisk", 64 * 1024,
                   [](const SmallDisk& disk) {
                       const std::string folder = EarlierSite(disk);
                       disk.Fill();
                       return folder;
                   },
                   kSite, SiteFolderFault{"file1.ics", "non si può scrivere: il disco è pieno"}},
        // Room for a few of the files only: the disk fills up on the way.
        FolderCase{"DiskFillsUpOnTheWay", 64 * 1024, EarlierSite, Site(6, 16 * 1024, 'a'),
                   SiteFolderFault{"", "non si può scrivere: il disco è pieno"}, true}),
    sferandi::testing::CaseName{});

TEST(SiteFolderMessage, NamesTheFolderAndTheFile) {
    EXPECT_EQ(SiteFolderMessage("sito", {"", "esiste già e non è una cartella"}),
              "La cartella del sito \"sito\" esiste già e non è una cartella.");
    EXPECT_EQ(SiteFolderMessage("lega/sito", {"bari.ics", "non si può scrivere: il disco è pieno"}),
              "Il file \"bari.ics\" nella cartella del sito \"lega/sito\" non si può scrivere: il "
              "disco è pieno.");
}

}  // namespace
