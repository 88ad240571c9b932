/*
 * Builds the image front to back: identification bytes, padded contents, then a zeroed section
 * table. Header and table fields are filled in last, once their offsets are known. Both Set
 * overloads look up a field's place by class and pass it to Put, which writes in the chosen byte
 * order; tests use the same path to overwrite fields later.
 */
#include "ElfImage.h"

#include <stdexcept>

namespace sferandi::testing {
namespace {

struct FieldAt {
    std::size_t offset;
    std::size_t width;
};

// e_shoff, e_shentsize, e_shnum, e_shstrndx, in the order of HeaderField.
constexpr FieldAt kHeaderFields32[] = {{32, 4}, {46, 2}, {48, 2}, {50, 2}};
constexpr FieldAt kHeaderFields64[] = {{40, 8}, {58, 2}, {60, 2}, {62, 2}};
// sh_name, sh_type, sh_offset, sh_size, sh_link, in the order of SectionField.
constexpr FieldAt kSectionFields32[] = {{0, 4}, {4, 4}, {16, 4}, {20, 4}, {24, 4}};
// Flags and address, which lie before the offset field, widen from 4 to 8 bytes each in the 64-bit
// class, moving it from 16 to 24.
constexpr FieldAt kSectionFields64[] = {{0, 4}, {4, 4}, {24, 8}, {32, 8}, {40, 4}};

void PadTo(std::vector<std::uint8_t>& bytes, std::size_t alignment) {
    while (bytes.size() % alignment != 0) bytes.push_back(0);
}

}  // namespace

ElfImage::ElfImage(Class elfClass, Order order, const std::vector<ImageSection>& sections,
                   bool extendedNumbering)
    : is64_(elfClass == Class::Elf64), bigEndian_(order == Order::Big) {
    const std::size_t headerSize = is64_ ? 64 : 52;
    const std::size_t entrySize = is64_ ? 64 : 40;
    bytes_.assign(headerSize, 0);
    bytes_[0] = 0x7F;
    bytes_[1] = 'E';
    bytes_[2] = 'L';
    bytes_[3] = 'F';
    bytes_[4] = is64_ ? 2 : 1;
    bytes_[5] = bigEndian_ ? 2 : 1;
    bytes_[6] = 1;  // EV_CURRENT

    std::vector<ImageSection> all = sections;
    // The table holds its own name too, so its contents stay empty until all names are collected.
    all.push_back({".shstrtab", {}, 3});  // SHT_STRTAB
    // The leading zero byte makes offset 0 the empty name, which the null section uses. If the
    // first section is ".a", it gets offset 1 and the next one 4.
    std::vector<std::uint8_t> names{0};
    std::vector<std::uint64_t> nameOffsets;
    for (const auto& section : all) {
        nameOffsets.push_back(names.size());
        names.insert(names.end(), section.name.begin(), section.name.end());
        names.push_back(0);
    }
    all.back().contents = names;

    contentsOffsets_.push_back(0);  // the null section
    for (const auto& section : all) {
        PadTo(bytes_, 4);
        contentsOffsets_.push_back(bytes_.size());
        bytes_.insert(bytes_.end(), section.contents.begin(), section.contents.end());
    }
    PadTo(bytes_, 8);
    tableOffset_ = bytes_.size();
    // The extra entry is the null section, left as zeros unless extended numbering uses it.
    bytes_.resize(bytes_.size() + entrySize * (all.size() + 1), 0);

    const std::size_t count = all.size() + 1;
    Set(HeaderField::SectionTableOffset, tableOffset_);
    Set(HeaderField::SectionEntrySize, entrySize);
    // Two given sections make a count of 4 and a names index of 3. With extended numbering the
    // header holds 0 and 0xFFFF, and section 0 carries the 4 and the 3.
    Set(HeaderField::SectionCount, extendedNumbering ? 0 : count);
    Set(HeaderField::NamesIndex, extendedNumbering ? 0xFFFF : count - 1);
    if (extendedNumbering) {
        Set(0, SectionField::Size, count);
        Set(0, SectionField::Link, count - 1);
    }
    for (std::size_t i = 0; i < all.size(); ++i) {
        Set(i + 1, SectionField::Name, nameOffsets[i]);
        Set(i + 1, SectionField::Type, all[i].type);
        Set(i + 1, SectionField::Offset, contentsOffsets_[i + 1]);
        Set(i + 1, SectionField::Size, all[i].contents.size());
    }
}

void ElfImage::Set(HeaderField field, std::uint64_t value) {
    const FieldAt at = (is64_ ? kHeaderFields64 : kHeaderFields32)[static_cast<int>(field)];
    Put(at.offset, value, at.width);
}

void ElfImage::Set(std::size_t section, SectionField field, std::uint64_t value) {
    const FieldAt at = (is64_ ? kSectionFields64 : kSectionFields32)[static_cast<int>(field)];
    // Uses the stored offset and a fixed entry size, so a header field damaged earlier does not
    // shift later writes.
    Put(tableOffset_ + section * (is64_ ? 64 : 40) + at.offset, value, at.width);
}

void ElfImage::Put(std::uint64_t offset, std::uint64_t value, std::size_t width) {
    // Bytes() lets a test shorten the image, so the size is checked at each write.
    if (offset + width > bytes_.size()) throw std::out_of_range("field outside the image");
    for (std::size_t i = 0; i < width; ++i) {
        // The value 0x1234 in two bytes is written as 12 34 in big-endian order and 34 12 in
        // little-endian. Bits beyond the width are dropped.
        const std::size_t shift = 8 * (bigEndian_ ? width - 1 - i : i);
        bytes_[offset + i] = static_cast<std::uint8_t>((value >> shift) & 0xFF);
    }
}

}  // namespace sferandi::testing
