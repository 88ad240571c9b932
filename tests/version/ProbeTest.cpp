// GetExeVersion inside probe programs built with different version records,
// and the text entries of the records the build gave them.

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <fstream>

#include "ElfSection.h"
#include "CaseName.h"
#include "VersionFiles.h"
#include "VersionSection.h"
#include "WinVer.h"

namespace sferandi::testing {
namespace {

// Rows print by name (found through argument-dependent lookup).
using sferandi::testing::operator<<;

// What the probe prints: the four numbers and GetExeVersion's result.
std::string RunProbe(const QString& program, const QStringList& arguments = {}) {
    // A failure is returned as text that matches no row's expected output, so the comparison in
    // the test fails and shows what the probe wrote to its error stream.
    QProcess probe;
    probe.start(program, arguments);
    // waitForFinished is false when the program did not start as well as when it runs beyond 60
    // seconds. The exit code means something only after a normal exit, so the status is tested
    // before it.
    if (!probe.waitForFinished(60000) || probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0)
        return "probe failed: " + probe.readAllStandardError().toStdString();
    // Trimming removes the newline that the probe prints after its result.
    return probe.readAllStandardOutput().trimmed().toStdString();
}

struct ProbeRun {
    const char* name;
    const char* probe;
    // Starting values for the four numbers, optionally preceded by --application.
    QStringList arguments;
    // The whole line expected: four numbers, then true or false for the result.
    const char* printed;
};

class GetExeVersionTest : public ::testing::TestWithParam<ProbeRun> {};

TEST_P(GetExeVersionTest, ReadsTheRunningExecutable) {
    const ProbeRun& row = GetParam();
    EXPECT_EQ(RunProbe(row.probe, row.arguments), row.printed);
}

// Starting values tell a written output from an untouched one. With a record, 7 8 9 10 become 2 15
// 3 1017; without one they come back unchanged next to false. When only 7 is given, the other
// three start at 0, hence "7 0 0 0 false".
INSTANTIATE_TEST_SUITE_P(
    VersionStamp, GetExeVersionTest,
    ::testing::Values(
        ProbeRun{"ProjectVersion", SFERANDI_PROBE_DEFAULT, {}, "1 0 0 0 true"},
        ProbeRun{"ProjectVersionWithApplicationObject", SFERANDI_PROBE_DEFAULT, {"--application"}, "1 0 0 0 true"},
        ProbeRun{"FourDistinctParts", SFERANDI_PROBE_1017, {}, "2 15 3 1017 true"},
        ProbeRun{"PartsOf65535AreNotSignExtended", SFERANDI_PROBE_65535, {}, "65535 1 65535 2 true"},
        ProbeRun{"FileVersionNotProductVersion", SFERANDI_PROBE_PRODUCT, {}, "3 1 4 1 true"},
        ProbeRun{"CallerValuesAreOverwritten", SFERANDI_PROBE_1017, {"7", "8", "9", "10"}, "2 15 3 1017 true"},
        ProbeRun{"NoRecordLeavesZeros", SFERANDI_PROBE_NONE, {}, "0 0 0 0 false"},
        ProbeRun{"NoRecordLeavesCallerValues", SFERANDI_PROBE_NONE, {"7", "8", "9", "10"}, "7 8 9 10 false"},
        ProbeRun{"NoRecordWithApplicationObject", SFERANDI_PROBE_NONE, {"--application", "7"}, "7 0 0 0 false"},
        ProbeRun{"StrippedCopy", SFERANDI_PROBE_STRIPPED, {}, "2 15 3 1017 true"}),
    CaseName());

// The numbers come from the file at run time: a copy of a probe whose record
// was changed on disk reports the changed file version.
TEST(VersionStamp, ReadsTheFileNotACompiledConstant) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString copy = dir.filePath("renamed-probe");
    ASSERT_TRUE(QFile::copy(SFERANDI_PROBE_1017, copy));

    // Opening for both input and output keeps the existing contents; output alone would truncate
    // the file. The name is encoded as the file system expects it.
    std::fstream file(QFile::encodeName(copy).toStdString(), std::ios::in | std::ios::out | std::ios::binary);
    const auto section = platform::FindElfSection(file, platform::kVersionSectionName);
    ASSERT_TRUE(section.has_value());
    std::string record(section->size, '\0');
    // The search may have left an error state on the stream, which would make the following seek
    // and read fail.
    file.clear();
    file.seekg(static_cast<std::streamoff>(section->offset));
    file.read(record.data(), static_cast<std::streamsize>(record.size()));
    // These are the bytes of 0xFEEF04BD in little-endian order, the signature that opens the fixed
    // block. Searching for it spares the test from computing the lengths of the headers before it.
    const std::size_t fixed = record.find("\xBD\x04\xEF\xFE");
    ASSERT_NE(fixed, std::string::npos);
    // dwFileVersionMS follows the signature and the structure version.
    file.seekp(static_cast<std::streamoff>(section->offset + fixed + 8));
    // Little-endian 0x00040005: the high word 4 is the major number and the low word 5 the minor
    // one. The lower half of the version is left alone, so 2.15.3.1017 becomes 4.5.3.1017.
    file.write("\x05\x00\x04\x00", 4);
    // Closing flushes the change to disk; the probe started next could otherwise still read the
    // old number.
    file.close();

    EXPECT_EQ(RunProbe(copy), "4 5 3 1017 true");
}

// --- The records the build writes ------------------------------------------

struct Entry {
    const char* name;
    const char* probe;
    const char* key;
    QString value;  // in Windows-1252, as the narrow call gives it
};

class RecordEntryTest : public ::testing::TestWithParam<Entry> {};

TEST_P(RecordEntryTest, ReadsBack) {
    const Entry& row = GetParam();
    // Has to outlive the queried value, which holds a pointer and not a copy of the text.
    auto info = ReadVersionInfo(row.probe);
    // The string table is named by language and code page in hexadecimal: 0410 is Italian and 04E4
    // is 1252.
    const auto value = Query(info, (std::string("\\StringFileInfo\\041004E4\\") + row.key).c_str());
    ASSERT_TRUE(value.has_value());
    // Latin-1 and Windows-1252 agree except from 0x80 to 0x9F, so a row's value has to do without
    // characters such as the euro sign.
    const QByteArray expected = row.value.toLatin1();
    EXPECT_EQ(value->length, static_cast<platform::UINT>(expected.size() + 1));
    // Built without a length, the array ends at the first zero byte, so this also checks where the
    // text is terminated.
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(value->bytes)), expected);
}

QString FileName(const char* path) { return QFileInfo(QString::fromLocal8Bit(path)).fileName(); }

// The original file names are taken from the probe paths, so they follow a renamed build target.
// The product probe has different file and product versions, which would reveal the two being
// swapped.
INSTANTIATE_TEST_SUITE_P(
    VersionStamp, RecordEntryTest,
    ::testing::Values(
        Entry{"CompanyNameIsTheRightsHolder", SFERANDI_PROBE_DEFAULT, "CompanyName",
              QString::fromUtf8(SFERANDI_RIGHTS_HOLDER)},
        Entry{"FileDescription", SFERANDI_PROBE_DEFAULT, "FileDescription", "Sferandi"},
        Entry{"FileVersion", SFERANDI_PROBE_DEFAULT, "FileVersion", "1.0.0.0"},
        Entry{"InternalName", SFERANDI_PROBE_DEFAULT, "InternalName", "Sferandi"},
        Entry{"LegalTrademarks", SFERANDI_PROBE_DEFAULT, "LegalTrademarks", "-"},
        Entry{"OriginalFilenameIsTheFileName", SFERANDI_PROBE_DEFAULT, "OriginalFilename",
              FileName(SFERANDI_PROBE_DEFAULT)},
        Entry{"ProductName", SFERANDI_PROBE_DEFAULT, "ProductName", "Sferandi"},
        Entry{"ProductVersion", SFERANDI_PROBE_DEFAULT, "ProductVersion", "1.0.0.0"},
        Entry{"CommentsIsTheEmail", SFERANDI_PROBE_DEFAULT, "Comments", QString::fromUtf8(SFERANDI_EMAIL)},
        Entry{"OtherFileVersionText", SFERANDI_PROBE_PRODUCT, "FileVersion", "3.1.4.1"},
        Entry{"OtherProductVersionText", SFERANDI_PROBE_PRODUCT, "ProductVersion", "9.8.7.6"},
        Entry{"OtherOriginalFilename", SFERANDI_PROBE_PRODUCT, "OriginalFilename",
              FileName(SFERANDI_PROBE_PRODUCT)}),
    CaseName());

TEST(VersionStamp, TranslationIsItalianInCodePage1252) {
    auto info = ReadVersionInfo(SFERANDI_PROBE_DEFAULT);
    const auto translation = Query(info, "\\VarFileInfo\\Translation");
    ASSERT_TRUE(translation.has_value());
    ASSERT_EQ(translation->length, 4u);
    const std::uint8_t* bytes = translation->bytes;
    // The translation is two little-endian 16-bit words, language then code page. They have to
    // agree with the table name 041004E4 that RecordEntryTest queries.
    EXPECT_EQ(bytes[0] | (bytes[1] << 8), 0x0410);
    EXPECT_EQ(bytes[2] | (bytes[3] << 8), 1252);
}

TEST(VersionStamp, ProductVersionIsKeptApartInTheFixedBlock) {
    auto info = ReadVersionInfo(SFERANDI_PROBE_PRODUCT);
    const auto fixed = FixedFileInfo(info);
    ASSERT_TRUE(fixed.has_value());
    // Each half packs two parts as high << 16 | low, so 3.1 becomes 0x00030001 and 4.1 becomes
    // 0x00040001.
    EXPECT_EQ(fixed->dwFileVersionMS, 0x00030001u);
    EXPECT_EQ(fixed->dwFileVersionLS, 0x00040001u);
    EXPECT_EQ(fixed->dwProductVersionMS, 0x00090008u);
    EXPECT_EQ(fixed->dwProductVersionLS, 0x00070006u);
}

TEST(VersionStamp, ProbeWithoutRecordHasNoVersionInformation) {
    // A size of 0 is how the call reports that there is nothing to read.
    EXPECT_EQ(platform::GetFileVersionInfoSizeA(SFERANDI_PROBE_NONE, nullptr), 0u);
}

}  // namespace
}  // namespace sferandi::testing
