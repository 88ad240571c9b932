// Finding the version section in ELF files, whole and damaged.

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "ElfImage.h"
#include "ElfSection.h"
#include "CaseName.h"
#include "VersionSection.h"

namespace sferandi::testing {
namespace {

// Rows print by name (found through argument-dependent lookup).
using sferandi::testing::operator<<;

using platform::FileRange;
using platform::FindElfSection;
using platform::kVersionSectionName;
using Class = ElfImage::Class;
using Order = ElfImage::Order;
using Header = ElfImage::HeaderField;
using Field = ElfImage::SectionField;

// Index 0 is the null entry that heads the section table, so the first section listed in MakeImage
// gets index 1.
constexpr std::size_t kVersionIndex = 1;
constexpr std::size_t kVersionSize = 20;

// The version section first, so that its name starts at offset 1 of the name
// table; then code, and an uninitialised-data section with no contents.
ElfImage MakeImage(Class elfClass, Order order, bool extendedNumbering = false) {
    // The order of this list is what kVersionIndex and kNamesIndex rely on: the null entry takes
    // 0, these three take 1 to 3, and the name table follows at 4. Adding or moving a section
    // means changing both constants.
    return ElfImage(elfClass, order,
                    {{std::string(kVersionSectionName), std::vector<std::uint8_t>(kVersionSize, 0xAB)},
                     {".text", {0x90, 0x90, 0xC3}},
                     {".bss", {}, 8}},
                    extendedNumbering);
}

// Each search gets a fresh stream, so no error state or read position carries over from an earlier
// one.
std::optional<FileRange> Find(const std::string& bytes) {
    std::istringstream file(bytes);
    return FindElfSection(file, kVersionSectionName);
}

// --- Whole files ------------------------------------------------------------

struct WholeFile {
    const char* name;
    Class elfClass;
    Order order;
    // With extended numbering, section 0 carries the section count in its size field and the name
    // table's index in its link field, instead of the file header.
    bool extendedNumbering;
};

class WholeFileTest : public ::testing::TestWithParam<WholeFile> {};

TEST_P(WholeFileTest, FindsTheSectionContents) {
    const WholeFile& row = GetParam();
    const ElfImage image = MakeImage(row.elfClass, row.order, row.extendedNumbering);
    const auto range = Find(image.Text());
    ASSERT_TRUE(range.has_value());
    // The expected offset is asked of the image itself, because header and entry sizes differ
    // between the 32-bit and 64-bit classes.
    EXPECT_EQ(range->offset, image.ContentsOffset(kVersionIndex));
    EXPECT_EQ(range->size, kVersionSize);
}

TEST_P(WholeFileTest, OtherNamesAreNotFound) {
    const WholeFile& row = GetParam();
    const ElfImage image = MakeImage(row.elfClass, row.order, row.extendedNumbering);
    std::istringstream file(image.Text());
    EXPECT_FALSE(FindElfSection(file, ".sferandi").has_value());
    // A search can leave failbit set, and a stream in that state refuses further seeks and reads.
    // Without the reset, the next search could fail for that reason alone.
    file.clear();
    EXPECT_FALSE(FindElfSection(file, ".sferandi.version.old").has_value());
    file.clear();
    const auto text = FindElfSection(file, ".text");
    ASSERT_TRUE(text.has_value());
    // The three bytes that MakeImage gives .text.
    EXPECT_EQ(text->size, 3u);
}

// Both classes appear in both byte orders, and extended numbering once for each class.
INSTANTIATE_TEST_SUITE_P(
    ElfSection, WholeFileTest,
    ::testing::Values(WholeFile{"Elf64Little", Class::Elf64, Order::Little, false},
                      WholeFile{"Elf32Little", Class::Elf32, Order::Little, false},
                      WholeFile{"Elf64Big", Class::Elf64, Order::Big, false},
                      WholeFile{"Elf32Big", Class::Elf32, Order::Big, false},
                      WholeFile{"Elf64ExtendedNumbering", Class::Elf64, Order::Little, true},
                      WholeFile{"Elf32ExtendedNumbering", Class::Elf32, Order::Big, true}),
    CaseName());

// --- Damaged files ----------------------------------------------------------

struct Damage {
    const char* name;
    Class elfClass;
    // Runs on the finished image, so a row can work out its damage from the image's real size and
    // offsets.
    std::function<void(ElfImage&)> apply;
    // Rows that overwrite fields of section 0 set this to true, since only then do those fields
    // hold the count and the name table's index.
    bool extendedNumbering = false;
};

class DamagedFileTest : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedFileTest, NothingIsFound) {
    const Damage& row = GetParam();
    ElfImage image = MakeImage(row.elfClass, Order::Little, row.extendedNumbering);
    row.apply(image);
    EXPECT_FALSE(Find(image.Text()).has_value());
}

// This is 2^64 - 16, so adding 16 or more wraps round to a small number. A section at offset 100
// with this size would seem to end at 84, which a plain "offset + size" check would accept.
const std::uint64_t kHuge = ~std::uint64_t{0} - 15;
const std::size_t kNamesIndex = 4;  // null, version, code, bss, names

// Each row breaks one thing. An Elf64 file header has 64 bytes, so a cut at 60 loses its end;
// entries there also have 64 bytes, so 100 bytes of table end inside the second entry. An entry
// size of 40 fits only Elf32. A count of 2^60 entries of 64 bytes makes 2^66, which wraps to 0 in
// 64 bits. The sections run from 0 to 4, so 5 is the first bad name table index. Type 8 marks a
// section that occupies no space in the file.
INSTANTIATE_TEST_SUITE_P(
    ElfSection, DamagedFileTest,
    ::testing::Values(
        Damage{"EmptyFile", Class::Elf64, [](ElfImage& e) { e.Bytes().clear(); }},
        Damage{"NotElf", Class::Elf64, [](ElfImage& e) { e.Bytes()[1] = 'e'; }},
        Damage{"UnknownClass", Class::Elf64, [](ElfImage& e) { e.Bytes()[4] = 3; }},
        Damage{"UnknownByteOrder", Class::Elf64, [](ElfImage& e) { e.Bytes()[5] = 0; }},
        Damage{"CutInsideTheFileHeader", Class::Elf64, [](ElfImage& e) { e.Bytes().resize(60); }},
        Damage{"CutInsideTheSectionTable", Class::Elf64,
               [](ElfImage& e) { e.Bytes().resize(e.SectionTableOffset() + 100); }},
        Damage{"NoSectionTable", Class::Elf64, [](ElfImage& e) { e.Set(Header::SectionTableOffset, 0); }},
        Damage{"SectionTablePastTheEnd", Class::Elf64,
               [](ElfImage& e) { e.Set(Header::SectionTableOffset, e.Bytes().size() + 8); }},
        Damage{"SectionTableOffsetWrapsAround", Class::Elf64,
               [](ElfImage& e) { e.Set(Header::SectionTableOffset, kHuge); }},
        Damage{"SectionEntriesTooShort", Class::Elf64, [](ElfImage& e) { e.Set(Header::SectionEntrySize, 40); }},
        Damage{"SectionCountBeyondTheFile", Class::Elf32, [](ElfImage& e) { e.Set(Header::SectionCount, 0xFFFE); }},
        Damage{"ExtendedCountBeyondTheFile", Class::Elf64,
               [](ElfImage& e) { e.Set(0, Field::Size, std::uint64_t{1} << 60); }, true},
        Damage{"ExtendedCountWithoutTable", Class::Elf64, [](ElfImage& e) { e.Set(0, Field::Size, 0); }, true},
        Damage{"NameTableIndexOutOfRange", Class::Elf64, [](ElfImage& e) { e.Set(Header::NamesIndex, 5); }},
        Damage{"ExtendedNameTableIndexOutOfRange", Class::Elf32,
               [](ElfImage& e) { e.Set(0, Field::Link, 0xFFFF); }, true},
        Damage{"NameTablePastTheEnd", Class::Elf64,
               [](ElfImage& e) { e.Set(kNamesIndex, Field::Offset, e.Bytes().size() - 2); }},
        Damage{"NameOffsetPastTheNameTable", Class::Elf64,
               [](ElfImage& e) { e.Set(kVersionIndex, Field::Name, 4000); }},
        Damage{"NameRunsOffTheNameTable", Class::Elf64, [](ElfImage& e) { e.Set(kNamesIndex, Field::Size, 6); }},
        Damage{"SectionWithoutContents", Class::Elf64, [](ElfImage& e) { e.Set(kVersionIndex, Field::Type, 8); }},
        Damage{"SectionPastTheEnd", Class::Elf64,
               [](ElfImage& e) { e.Set(kVersionIndex, Field::Offset, e.Bytes().size() - 4); }},
        Damage{"SectionSizeWrapsAround", Class::Elf64, [](ElfImage& e) { e.Set(kVersionIndex, Field::Size, kHuge); }},
        Damage{"SectionSizeBeyondTheFile32", Class::Elf32,
               [](ElfImage& e) { e.Set(kVersionIndex, Field::Size, 0xFFFFFFF0); }}),
    CaseName());

// --- Every byte damaged in turn ---------------------------------------------

// Whatever a single damaged byte or a cut does, the search ends, reads inside
// the file (the sanitizers watch) and names only bytes inside it.
class DamagedByteTest : public ::testing::TestWithParam<WholeFile> {};

// Finding nothing and finding a range are both accepted, because the damage may hit a byte that
// the search does not depend on.
void ExpectInsideOrNothing(const std::string& bytes) {
    const auto range = Find(bytes);
    if (range) {
        EXPECT_LE(range->offset, bytes.size());
        // Subtracting avoids the overflow that offset + size could have: in a 500-byte file,
        // offset 490 leaves 10, so size 20 fails. If the offset lay past the end, the difference
        // itself would wrap, which is why the offset has its own check first.
        EXPECT_LE(range->size, bytes.size() - range->offset);
    }
}

TEST_P(DamagedByteTest, EveryByteChanged) {
    const WholeFile& row = GetParam();
    const std::string whole = MakeImage(row.elfClass, row.order, row.extendedNumbering).Text();
    for (std::size_t at = 0; at < whole.size(); ++at) {
        // The values cover zero, one, the largest signed byte, the sign bit alone and all bits
        // set. One of them may equal the byte already there; the file is then whole and the check
        // still holds.
        for (const unsigned char value : std::initializer_list<unsigned char>{0x00, 0x01, 0x7F, 0x80, 0xFF}) {
            // A new copy each time keeps the damage to a single byte.
            std::string damaged = whole;
            damaged[at] = static_cast<char>(value);
            // The expectations sit in a helper called for every position, so the trace is what
            // tells which byte and value failed.
            SCOPED_TRACE(::testing::Message() << "byte " << at << " = " << int{value});
            ExpectInsideOrNothing(damaged);
        }
    }
}

TEST_P(DamagedByteTest, EveryLength) {
    const WholeFile& row = GetParam();
    const std::string whole = MakeImage(row.elfClass, row.order, row.extendedNumbering).Text();
    // Starts with the empty file and stops one byte short of the whole one, which WholeFileTest
    // covers.
    for (std::size_t length = 0; length < whole.size(); ++length) {
        SCOPED_TRACE(::testing::Message() << "cut at " << length);
        ExpectInsideOrNothing(whole.substr(0, length));
    }
}

// Each row costs five searches per byte of its image and one more per length, so a larger image or
// another row lengthens the run noticeably.
INSTANTIATE_TEST_SUITE_P(
    ElfSection, DamagedByteTest,
    ::testing::Values(WholeFile{"Elf64Little", Class::Elf64, Order::Little, false},
                      WholeFile{"Elf32Big", Class::Elf32, Order::Big, false},
                      WholeFile{"Elf64ExtendedNumbering", Class::Elf64, Order::Little, true}),
    CaseName());

}  // namespace
}  // namespace sferandi::testing
