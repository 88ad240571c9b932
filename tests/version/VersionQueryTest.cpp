// Looking up values in version information with VerQueryValueA: the fixed
// block, the translation list and text entries, and records whose lengths
// do not hold together.

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <functional>
#include <optional>

#include "CaseName.h"
#include "VersionBlock.h"
#include "VersionFiles.h"
#include "WinVer.h"

namespace sferandi::testing {
namespace {

// Rows print by name (found through argument-dependent lookup).
using sferandi::testing::operator<<;

using platform::UINT;
using platform::VerQueryValueA;

// The hex digits name the language and the code page: 0410, then 04E4, which is 1252. The
// Translation value holds the same two words, low byte first.
constexpr const char* kCompanyName = "\\StringFileInfo\\041004E4\\CompanyName";
constexpr const char* kTranslation = "\\VarFileInfo\\Translation";

// Version information read from a small ELF file carrying an Italian record
// with file version 2.15.3.1017 and product version 9.8.7.6.
class VersionInfoFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        info_ = ReadVersionInfo(WriteElfWithVersion(dir_, "probe", ItalianRecord("2.15.3.1017", "9.8.7.6")));
        // A failed ASSERT in SetUp makes googletest skip the test body, so the tests use
        // info_.data() without looking for an empty vector.
        ASSERT_FALSE(info_.empty());
    }

    QTemporaryDir dir_;
    // googletest builds a new fixture for each test, so a test may damage these bytes without
    // touching the next one's copy.
    std::vector<std::uint8_t> info_;
};

// --- Values found and not found ---------------------------------------------

struct Lookup {
    const char* name;
    const char* path;
    std::optional<std::string> value;  // the bytes expected, when found
    UINT length = 0;
};

class LookupTest : public VersionInfoFixture, public ::testing::WithParamInterface<Lookup> {};

TEST_P(LookupTest, GivesTheValueOrNothing) {
    const Lookup& row = GetParam();
    void* value = &info_;  // sentinels: a failed look-up must leave both alone
    UINT length = 12345;
    const auto found = VerQueryValueA(info_.data(), row.path, &value, &length);
    if (!row.value) {
        EXPECT_FALSE(found);
        // &info_ is the address of the vector object, not of its bytes, so no value inside the
        // block can equal it.
        EXPECT_EQ(value, &info_);
        EXPECT_EQ(length, 12345u);
        return;
    }
    ASSERT_TRUE(found);
    EXPECT_EQ(length, row.length);
    const auto* bytes = static_cast<const std::uint8_t*>(value);
    ASSERT_GE(bytes, info_.data());
    ASSERT_LE(bytes + row.value->size(), info_.data() + info_.size());
    // Compares as many bytes as the row gives, which may be fewer than length: RootSignature
    // checks 4 of the 52.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes), row.value->size()), *row.value);
}

// The strings carry an explicit size because a plain literal would end at its first zero byte. The
// company name is 11 characters, and the terminator makes 12.
INSTANTIATE_TEST_SUITE_P(
    VersionQuery, LookupTest,
    ::testing::Values(
        // Text comes back in Windows-1252, its length in characters with the
        // terminator; a character the code page lacks becomes '?'.
        Lookup{"TextEntry", kCompanyName, std::string("Societ\xE0 \x80 ?\0", 12), 12},
        Lookup{"NamesIgnoreCase", "\\stringfileinfo\\041004e4\\COMPANYNAME",
               std::string("Societ\xE0 \x80 ?\0", 12), 12},
        Lookup{"LastTextEntry", "\\StringFileInfo\\041004E4\\Comments",
               std::string("info@example.org\0", 17), 17},
        Lookup{"Translation", kTranslation, std::string("\x10\x04\xE4\x04", 4), 4},
        Lookup{"RootSignature", "\\", std::string("\xBD\x04\xEF\xFE", 4), 52},
        Lookup{"MissingEntry", "\\StringFileInfo\\041004E4\\LegalCopyright", std::nullopt},
        Lookup{"OtherLanguage", "\\StringFileInfo\\040904B0\\CompanyName", std::nullopt},
        Lookup{"PrefixOfAName", "\\StringFileInfo\\041004E4\\Company", std::nullopt},
        Lookup{"BlockWithoutValue", "\\StringFileInfo", std::nullopt},
        Lookup{"BelowALeaf", "\\VarFileInfo\\Translation\\Extra", std::nullopt}),
    CaseName());

TEST_F(VersionInfoFixture, RootIsTheFixedFileInformation) {
    const auto root = Query(info_, "\\");
    ASSERT_TRUE(root.has_value());
    EXPECT_EQ(root->length, sizeof(platform::VS_FIXEDFILEINFO));
    const auto fixed = FixedFileInfo(info_);
    ASSERT_TRUE(fixed.has_value());
    EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu);
    EXPECT_EQ(fixed->dwStrucVersion, 0x00010000u);
    // Each version packs four 16-bit numbers into two fields, the first of a pair in the high
    // half: 2.15 gives 0x0002000F, and 3.1017 gives 0x000303F9, as 1017 is 0x3F9.
    EXPECT_EQ(fixed->dwFileVersionMS, 0x0002000Fu);
    EXPECT_EQ(fixed->dwFileVersionLS, 0x000303F9u);
    EXPECT_EQ(fixed->dwProductVersionMS, 0x00090008u);
    EXPECT_EQ(fixed->dwProductVersionLS, 0x00070006u);
    EXPECT_EQ(fixed->dwFileFlagsMask, 0x3Fu);
    EXPECT_EQ(fixed->dwFileFlags, 0u);
    EXPECT_EQ(fixed->dwFileOS, 4u);
    EXPECT_EQ(fixed->dwFileType, 1u);
    EXPECT_EQ(fixed->dwFileSubtype, 0u);
    EXPECT_EQ(fixed->dwFileDateMS, 0u);
    EXPECT_EQ(fixed->dwFileDateLS, 0u);
}

TEST_F(VersionInfoFixture, MissingArgumentsAreRefused) {
    void* value = nullptr;
    UINT length = 0;
    // Each call leaves out one argument and keeps the other three usable, so a refusal can be put
    // down to that one.
    EXPECT_FALSE(VerQueryValueA(nullptr, "\\", &value, &length));
    EXPECT_FALSE(VerQueryValueA(info_.data(), nullptr, &value, &length));
    EXPECT_FALSE(VerQueryValueA(info_.data(), "\\", nullptr, &length));
    EXPECT_FALSE(VerQueryValueA(info_.data(), "\\", &value, nullptr));
}

// --- Records whose lengths do not hold together ------------------------------

void PutWord(std::vector<std::uint8_t>& bytes, std::size_t offset, std::uint16_t word) {
    // Low byte first, as the record stores its words: 0xFFF0 becomes F0 FF. The caller must pass
    // an offset with two bytes left, since operator[] does not check.
    bytes[offset] = static_cast<std::uint8_t>(word & 0xFF);
    bytes[offset + 1] = static_cast<std::uint8_t>(word >> 8);
}

std::uint16_t GetWord(const std::vector<std::uint8_t>& bytes, std::size_t offset) {
    return static_cast<std::uint16_t>(bytes[offset] | (bytes[offset + 1] << 8));
}

struct Inconsistency {
    const char* name;
    const char* path;
    std::function<void(std::vector<std::uint8_t>&)> damage;
};

class InconsistentRecordTest : public VersionInfoFixture,
                               public ::testing::WithParamInterface<Inconsistency> {};

TEST_P(InconsistentRecordTest, LookUpFailsAndChangesNothing) {
    const Inconsistency& row = GetParam();
    row.damage(info_);
    void* value = &info_;
    UINT length = 12345;
    // The look-up is given no size, so the record's own lengths are all it has to judge the damage
    // by.
    EXPECT_FALSE(VerQueryValueA(info_.data(), row.path, &value, &length));
    EXPECT_EQ(value, &info_);
    EXPECT_EQ(length, 12345u);
}

// A block starts with three 16-bit words, its length at 0, value length at 2 and type at 4, then
// its name in UTF-16. The root's name takes bytes 6 to 37, padding leads to 40, and the 52-byte
// value ends at 92: a length of 4 cuts the header, 20 the name and 60 the value. A length of 16
// leaves CompanyName room for five characters. A bad StringFileInfo also stops the search for
// VarFileInfo, which lies behind it.
INSTANTIATE_TEST_SUITE_P(
    VersionQuery, InconsistentRecordTest,
    ::testing::Values(
        Inconsistency{"RootShorterThanAHeader", "\\", [](auto& r) { PutWord(r, 0, 4); }},
        Inconsistency{"RootEndsInsideItsName", "\\", [](auto& r) { PutWord(r, 0, 20); }},
        Inconsistency{"RootValueBeyondRoot", "\\", [](auto& r) { PutWord(r, 2, 0xFFF0); }},
        Inconsistency{"RootEndsInsideItsValue", "\\", [](auto& r) { PutWord(r, 0, 60); }},
        Inconsistency{"ChildLongerThanParent", kCompanyName,
                      [](auto& r) {
                          const std::size_t table = BlockOffset(r, "041004E4");
                          const std::size_t parent = BlockOffset(r, "StringFileInfo");
                          // The table begins inside its parent, so a length above the parent's own
                          // must run past the parent's end.
                          PutWord(r, table, static_cast<std::uint16_t>(GetWord(r, parent) + 8));
                      }},
        Inconsistency{"ChildOfLengthZero", kCompanyName,
                      [](auto& r) { PutWord(r, BlockOffset(r, "CompanyName"), 0); }},
        Inconsistency{"TextLongerThanItsBlock", kCompanyName,
                      [](auto& r) { PutWord(r, BlockOffset(r, "CompanyName") + 2, 200); }},
        Inconsistency{"BinaryLongerThanItsBlock", kTranslation,
                      [](auto& r) { PutWord(r, BlockOffset(r, "Translation") + 2, 8); }},
        Inconsistency{"NameRunsPastItsBlock", kCompanyName,
                      [](auto& r) { PutWord(r, BlockOffset(r, "CompanyName"), 16); }},
        Inconsistency{"SiblingBeforeRunsPastParent", kTranslation,
                      [](auto& r) { PutWord(r, BlockOffset(r, "StringFileInfo"), 0xFFF0); }}),
    CaseName());

// Whatever one damaged byte does, every look-up ends, reads inside the block
// (the sanitizers watch) and hands out only bytes of the block it was given.
TEST_F(VersionInfoFixture, EveryByteDamaged) {
    const std::size_t recordLength = GetWord(info_, 0);
    // Room for the longest record a damaged length can claim.
    std::vector<std::uint8_t> block(2 * 0x10000);
    for (std::size_t at = 0; at < recordLength; ++at) {
        for (const std::uint8_t byte : std::initializer_list<std::uint8_t>{0x00, 0x01, 0x7F, 0xFF}) {
            // Refilled for each case, so that no damage is carried over from the one before.
            std::fill(block.begin(), block.end(), std::uint8_t{0});
            std::copy(info_.begin(), info_.begin() + static_cast<std::ptrdiff_t>(recordLength), block.begin());
            // The first two offsets hit the length itself, which is why the extent is worked out
            // from the damaged block. The largest length, 0xFFFF, rounds up to 0x10000 and doubles
            // to 0x20000, exactly the size of block.
            block[at] = byte;
            // The record it claims to be, then the text area as large again.
            const std::size_t extent = 2 * ((GetWord(block, 0) + std::size_t{3}) & ~std::size_t{3});
            for (const char* path : {"\\", kTranslation, kCompanyName, "\\StringFileInfo\\041004E4\\Comments"}) {
                void* value = nullptr;
                UINT length = 0;
                if (!VerQueryValueA(block.data(), path, &value, &length)) continue;
                // int{byte} prints a number, where a uint8_t would be streamed as a character.
                SCOPED_TRACE(::testing::Message() << "byte " << at << " = " << int{byte} << ", " << path);
                const auto* begin = static_cast<const std::uint8_t*>(value);
                EXPECT_GE(begin, block.data());
                EXPECT_LE(begin + length, block.data() + extent);
            }
        }
    }
}

// A block without a value may stop right after its name, before the padding
// that would precede a value.
TEST(VersionBlock, RootWithoutValueEndsUnpadded) {
    // Length 38, value length 0, type 1. The 38 bytes are 6 for the header, 30 for the name's 15
    // characters and 2 for its terminator.
    std::vector<std::uint8_t> record = {38, 0, 0, 0, 1, 0};
    for (const char c : std::string_view("VS_VERSION_INFO"))
        record.insert(record.end(), {static_cast<std::uint8_t>(c), 0});
    record.insert(record.end(), {0, 0});
    ASSERT_EQ(record.size(), 38u);
    // Padding would take the record to 40, two bytes more than it has, so a check that insisted on
    // it would turn this record down.
    EXPECT_EQ(platform::VersionRecordLength(record), 38u);
    EXPECT_FALSE(platform::FindVersionValue(record, "\\").has_value());
}

}  // namespace
}  // namespace sferandi::testing
