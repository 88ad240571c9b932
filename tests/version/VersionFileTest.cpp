// Reading version information from files: the size, the read, and files
// that carry no usable record.

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <functional>

#include "CaseName.h"
#include "VersionFiles.h"
#include "WinVer.h"

namespace sferandi::testing {
namespace {

// Rows print by name (found through argument-dependent lookup).
using sferandi::testing::operator<<;

using platform::DWORD;
using platform::GetFileVersionInfoA;
using platform::GetFileVersionInfoSizeA;

// The first bytes of the information read, to compare with the record.
QByteArray Start(const std::vector<std::uint8_t>& info, qsizetype length) {
    // The length is capped at what was read, so information that is too short gives an unequal
    // result instead of a read past the end of the vector.
    return QByteArray(reinterpret_cast<const char*>(info.data()), std::min(length, static_cast<qsizetype>(info.size())));
}

class VersionFileTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

    // GoogleTest creates a new fixture for each test, so files do not carry over from one test to
    // another, and the directory goes away with the fixture.
    QTemporaryDir dir_;
    const QByteArray record_ = ItalianRecord("2.15.3.1017", "9.8.7.6");
};

TEST_F(VersionFileTest, SizeHoldsTheRecordAndReadCopiesIt) {
    const std::string path = WriteElfWithVersion(dir_, "probe", record_);
    // Starts at a value other than 0 so that the call's reset of the handle can be seen.
    DWORD handle = 77;
    const DWORD size = GetFileVersionInfoSizeA(path.c_str(), &handle);
    EXPECT_EQ(handle, 0u);
    // The size may be larger than the record, so only the first record_.size() bytes are compared
    // after the read.
    ASSERT_GE(size, static_cast<DWORD>(record_.size()));

    std::vector<std::uint8_t> info(size, 0xCC);
    ASSERT_TRUE(GetFileVersionInfoA(path.c_str(), 0, size, info.data()));
    EXPECT_EQ(Start(info, record_.size()), record_);
}

TEST_F(VersionFileTest, ShortBufferIsRefusedAndLeftUntouched) {
    const std::string path = WriteElfWithVersion(dir_, "probe", record_);
    const DWORD size = GetFileVersionInfoSizeA(path.c_str(), nullptr);
    ASSERT_GT(size, 0u);
    // The fill value makes writes visible: if all bytes still count as 0xCC after the refused
    // call, nothing was copied, not even a part that would have fitted.
    std::vector<std::uint8_t> info(size, 0xCC);
    EXPECT_FALSE(GetFileVersionInfoA(path.c_str(), 0, size - 1, info.data()));
    EXPECT_EQ(std::count(info.begin(), info.end(), 0xCC), static_cast<std::ptrdiff_t>(size));
    EXPECT_FALSE(GetFileVersionInfoA(path.c_str(), 0, size, nullptr));
}

// Padding after the record in its section is not part of it.
TEST_F(VersionFileTest, SectionLongerThanTheRecord) {
    const std::string path = WriteElfWithVersion(dir_, "padded", record_ + QByteArray(64, '\xEE'));
    const auto info = ReadVersionInfo(path);
    ASSERT_FALSE(info.empty());
    EXPECT_EQ(Start(info, record_.size()), record_);
}

struct Unusable {
    const char* name;
    // Creates the file in the test's directory, from the valid record where the row needs one, and
    // returns the path to try.
    std::function<std::string(const QTemporaryDir& dir, const QByteArray& record)> make;
};

// Takes the directory and record from VersionFileTest and adds only the parameter interface.
// TestWithParam would bring in a second ::testing::Test base.
class UnusableFileTest : public VersionFileTest, public ::testing::WithParamInterface<Unusable> {};

TEST_P(UnusableFileTest, SizeIsZeroAndReadFails) {
    const std::string path = GetParam().make(dir_, record_);
    DWORD handle = 77;
    EXPECT_EQ(GetFileVersionInfoSizeA(path.c_str(), &handle), 0u);
    EXPECT_EQ(handle, 0u);
    // The size call has just returned 0, so the test picks a buffer size itself, to show that the
    // read fails on its own and leaves the buffer alone.
    std::vector<std::uint8_t> info(4096, 0xCC);
    EXPECT_FALSE(GetFileVersionInfoA(path.c_str(), 0, static_cast<DWORD>(info.size()), info.data()));
    EXPECT_EQ(std::count(info.begin(), info.end(), 0xCC), static_cast<std::ptrdiff_t>(info.size()));
}

// The rows go from paths without a readable ELF file to ELF files whose section holds a bad
// record. In RecordCutShort the root block still states its full length, 4 bytes more than the
// section has.
INSTANTIATE_TEST_SUITE_P(
    VersionFile, UnusableFileTest,
    ::testing::Values(
        Unusable{"NoSuchFile", [](const QTemporaryDir& dir, const QByteArray&) {
                     return QFile::encodeName(dir.filePath("missing")).toStdString();
                 }},
        Unusable{"Directory", [](const QTemporaryDir& dir, const QByteArray&) {
                     return QFile::encodeName(dir.path()).toStdString();
                 }},
        Unusable{"TextFile", [](const QTemporaryDir& dir, const QByteArray&) {
                     return WriteFile(dir, "Readme.txt", "Sferandi\r\n");
                 }},
        Unusable{"EmptySection", [](const QTemporaryDir& dir, const QByteArray&) {
                     return WriteElfWithVersion(dir, "empty", {});
                 }},
        Unusable{"RecordCutShort", [](const QTemporaryDir& dir, const QByteArray& record) {
                     return WriteElfWithVersion(dir, "cut", record.left(record.size() - 4));
                 }},
        Unusable{"RootWithAnotherName", [](const QTemporaryDir& dir, const QByteArray& record) {
                     QByteArray renamed = record;
                     // A block starts with three 16-bit words, so byte 6 is the low byte of the
                     // first UTF-16 character of the root's name.
                     renamed[6] = 'W';  // "WS_VERSION_INFO"
                     return WriteElfWithVersion(dir, "renamed", renamed);
                 }},
        Unusable{"RootLengthZero", [](const QTemporaryDir& dir, const QByteArray& record) {
                     // The first two bytes are the root block's length; everything after them
                     // stays as it was.
                     return WriteElfWithVersion(dir, "zero", QByteArray(2, '\0') + record.mid(2));
                 }}),
    CaseName());

TEST(VersionFile, NoFileName) {
    DWORD handle = 77;
    EXPECT_EQ(GetFileVersionInfoSizeA(nullptr, &handle), 0u);
    // A single byte is the whole buffer here, matching the length of 1 passed below.
    std::uint8_t byte = 0xCC;
    EXPECT_FALSE(GetFileVersionInfoA(nullptr, 0, 1, &byte));
    EXPECT_EQ(byte, 0xCC);
}

}  // namespace
}  // namespace sferandi::testing
