/*
 * Finds a named section by going from the file header to the section header table, from there to
 * the table of section names, and then through the headers in file order. The class and byte order
 * bytes choose a field layout and a reader, which decode every later field. Each range goes
 * through ReadRange, which refuses one that passes the end of the file, so a damaged header ends
 * the search with no result. The stream must be seekable, and its position is moved.
 */
#include "ElfSection.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <vector>

namespace sferandi::platform {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Where the fields this reader needs lie in the file header and in a section
// header, for one ELF class.
struct ClassLayout {
    // Offsets and widths are in bytes. Fields that are equally wide in both classes have no width
    // here: the callers pass 2 or 4 themselves.
    std::size_t fileHeaderSize;
    std::size_t shoff, shoffWidth, shentsize, shnum, shstrndx;
    std::size_t sectionHeaderSize;
    std::size_t shName, shType, shOffset, shSize, shLink, addressWidth;
};

// The values follow the order of the members: in a 64-bit file the section table's offset is the
// 8-byte field at 40, in a 32-bit file the 4-byte field at 32.
constexpr ClassLayout kElf32{52, 32, 4, 46, 48, 50, 40, 0, 4, 16, 20, 24, 4};
constexpr ClassLayout kElf64{64, 40, 8, 58, 60, 62, 64, 0, 4, 24, 32, 40, 8};

constexpr std::array<std::uint8_t, 4> kMagic{0x7F, 'E', 'L', 'F'};
constexpr std::size_t kClassByte = 4;
constexpr std::size_t kDataByte = 5;
constexpr std::uint32_t kNoBits = 8;         // SHT_NOBITS: no contents in the file
constexpr std::uint64_t kExtendedIndex = 0xFFFF;  // SHN_XINDEX

// Reads unsigned fields of the file's byte order out of a header whose size
// the caller has already checked.
class FieldReader {
public:
    explicit FieldReader(bool bigEndian) : bigEndian_(bigEndian) {}

    std::uint64_t operator()(std::span<const std::uint8_t> header, std::size_t offset,
                             std::size_t width) const {
        std::uint64_t value = 0;
        for (std::size_t i = 0; i < width; ++i) {
            // Takes the most significant byte first: the bytes 01 02 give 0x0102 in a big-endian
            // file and 0x0201 in a little-endian one.
            const std::size_t byte = bigEndian_ ? i : width - 1 - i;
            value = (value << 8) | header[offset + byte];
        }
        return value;
    }

private:
    bool bigEndian_;
};

std::optional<std::uint64_t> SizeOf(std::istream& file) {
    // A stream that has failed or hit its end would refuse to seek, so its state is reset first.
    file.clear();
    file.seekg(0, std::ios::end);
    const std::streamoff end = file.tellg();
    if (!file || end < 0) return std::nullopt;
    return static_cast<std::uint64_t>(end);
}

// The bytes [offset, offset + size) of the file, when they all lie inside it.
std::optional<Bytes> ReadRange(std::istream& file, std::uint64_t fileSize, std::uint64_t offset,
                               std::uint64_t size) {
    // Subtracting avoids a sum that could wrap. With a 100-byte file and offset 90, size 20 is
    // refused because only 10 bytes remain. The check also precedes the allocation, so a false
    // size cannot ask for more memory than the file's length.
    if (offset > fileSize || size > fileSize - offset) return std::nullopt;
    Bytes bytes(static_cast<std::size_t>(size));
    file.clear();
    file.seekg(static_cast<std::streamoff>(offset));
    file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size));
    if (!file || file.gcount() != static_cast<std::streamsize>(size)) return std::nullopt;
    return bytes;
}

// The NUL-terminated name at offset in the section-name table, if it ends
// inside the table.
std::optional<std::string_view> NameAt(const Bytes& names, std::uint64_t offset) {
    if (offset >= names.size()) return std::nullopt;
    const auto begin = names.begin() + static_cast<std::ptrdiff_t>(offset);
    const auto end = std::find(begin, names.end(), std::uint8_t{0});
    if (end == names.end()) return std::nullopt;
    // The view points into names and is valid only as long as that vector is.
    return std::string_view(reinterpret_cast<const char*>(&*begin),
                            static_cast<std::size_t>(end - begin));
}

}  // namespace

std::optional<FileRange> FindElfSection(std::istream& file, std::string_view name) {
    const auto fileSize = SizeOf(file);
    if (!fileSize) return std::nullopt;

    // The 32-bit header is the shorter one, so its 52 bytes can be asked for before the class is
    // known.
    const auto ident = ReadRange(file, *fileSize, 0, kElf32.fileHeaderSize);
    if (!ident || !std::equal(kMagic.begin(), kMagic.end(), ident->begin())) return std::nullopt;
    const std::uint8_t elfClass = (*ident)[kClassByte];
    const std::uint8_t data = (*ident)[kDataByte];
    if ((elfClass != 1 && elfClass != 2) || (data != 1 && data != 2)) return std::nullopt;
    const ClassLayout& at = elfClass == 1 ? kElf32 : kElf64;
    const FieldReader field(data == 2);

    const auto header = ReadRange(file, *fileSize, 0, at.fileHeaderSize);
    if (!header) return std::nullopt;
    const std::uint64_t tableOffset = field(*header, at.shoff, at.shoffWidth);
    const std::uint64_t entrySize = field(*header, at.shentsize, 2);
    std::uint64_t count = field(*header, at.shnum, 2);
    std::uint64_t namesIndex = field(*header, at.shstrndx, 2);
    // Entries may be longer than the known fields, but not shorter, or field reads would leave the
    // entry. This also keeps the divisor below from being zero.
    if (tableOffset == 0 || entrySize < at.sectionHeaderSize) return std::nullopt;

    // The first section header, whose size and link fields hold the count and
    // the name-table index when they do not fit in the file header.
    const auto first = ReadRange(file, *fileSize, tableOffset, entrySize);
    if (!first) return std::nullopt;
    if (count == 0) count = field(*first, at.shSize, at.addressWidth);
    if (namesIndex == kExtendedIndex) namesIndex = field(*first, at.shLink, 4);
    // Dividing keeps count * entrySize from overflowing: 400 bytes after the table's start hold at
    // most 6 entries of 64. A count of zero fails the index test.
    if (count > (*fileSize - tableOffset) / entrySize || namesIndex >= count) return std::nullopt;

    const auto table = ReadRange(file, *fileSize, tableOffset, count * entrySize);
    if (!table) return std::nullopt;
    const auto sectionHeader = [&](std::uint64_t index) {
        return std::span<const std::uint8_t>(*table).subspan(
            static_cast<std::size_t>(index * entrySize), static_cast<std::size_t>(entrySize));
    };

    const auto namesHeader = sectionHeader(namesIndex);
    const auto names = ReadRange(file, *fileSize, field(namesHeader, at.shOffset, at.addressWidth),
                                 field(namesHeader, at.shSize, at.addressWidth));
    if (!names) return std::nullopt;

    for (std::uint64_t index = 0; index < count; ++index) {
        const auto section = sectionHeader(index);
        // A name that cannot be read compares unequal, so that section is passed over and the
        // search goes on.
        if (NameAt(*names, field(section, at.shName, 4)) != name) continue;
        // The first section of the name decides, even if a later one has contents.
        if (field(section, at.shType, 4) == kNoBits) return std::nullopt;
        const FileRange range{field(section, at.shOffset, at.addressWidth),
                              field(section, at.shSize, at.addressWidth)};
        if (range.offset > *fileSize || range.size > *fileSize - range.offset) return std::nullopt;
        return range;
    }
    return std::nullopt;
}

}  // namespace sferandi::platform
