#pragma once

// Small ELF files made in memory for the section finder's tests: a file
// header, the sections' contents, the section-name table and the section
// header table, in that order. Header fields can be overwritten afterwards
// to damage the file in a chosen way.

#include <cstdint>
#include <string>
#include <vector>

namespace sferandi::testing {

struct ImageSection {
    std::string name;
    std::vector<std::uint8_t> contents;
    std::uint32_t type = 1;  // SHT_PROGBITS
};

class ElfImage {
public:
    enum class Class { Elf32, Elf64 };
    enum class Order { Little, Big };
    enum class HeaderField { SectionTableOffset, SectionEntrySize, SectionCount, NamesIndex };
    enum class SectionField { Name, Type, Offset, Size, Link };

    // Section 0 is the null section and the name table comes last. With
    // extendedNumbering the count and name-table index are kept in section
    // 0, as for files with very many sections.
    ElfImage(Class elfClass, Order order, const std::vector<ImageSection>& sections,
             bool extendedNumbering = false);

    std::vector<std::uint8_t>& Bytes() { return bytes_; }
    std::string Text() const { return {bytes_.begin(), bytes_.end()}; }

    // Where the contents of section index (1 for the first given) lie.
    std::uint64_t ContentsOffset(std::size_t index) const { return contentsOffsets_.at(index); }
    std::uint64_t SectionTableOffset() const { return tableOffset_; }
    std::size_t SectionCount() const { return contentsOffsets_.size(); }

    void Set(HeaderField field, std::uint64_t value);
    void Set(std::size_t section, SectionField field, std::uint64_t value);

private:
    void Put(std::uint64_t offset, std::uint64_t value, std::size_t width);

    bool is64_;
    bool bigEndian_;
    std::uint64_t tableOffset_ = 0;
    std::vector<std::uint64_t> contentsOffsets_;
    std::vector<std::uint8_t> bytes_;
};

}  // namespace sferandi::testing
