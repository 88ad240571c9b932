/*
 * Finds values in a version record by offsets alone, without copying its bytes. ReadBlock() checks
 * one block against its parent's end and yields a Block, whose bounds let FindChild() read the
 * level below. FindVersionValue() repeats that step for each name of the path, starting at the
 * root. Offsets count from the start of the record, which is also what the alignment is measured
 * from.
 */
#include "VersionBlock.h"

#include <vector>

namespace sferandi::platform {
namespace {

constexpr std::size_t kBlockHeaderSize = 6;
constexpr std::uint16_t kTextType = 1;
constexpr std::u16string_view kRootName = u"VS_VERSION_INFO";

// Rounds up to a multiple of 4: 38 becomes 40, while 40 stays 40.
constexpr std::size_t AlignUp(std::size_t offset) { return (offset + 3) & ~std::size_t{3}; }

// Little-endian. The caller must have checked that offset + 1 lies inside `bytes`.
std::uint16_t Word(std::span<const std::uint8_t> bytes, std::size_t offset) {
    return static_cast<std::uint16_t>(bytes[offset] | (bytes[offset + 1] << 8));
}

// One block, located and checked: its name and value lie inside it, and it
// lies inside its parent.
struct Block {
    std::size_t begin = 0;
    std::size_t end = 0;
    std::size_t nameBegin = 0;
    std::size_t nameUnits = 0;
    VersionValue value;
    std::size_t childrenBegin = 0;
};

std::optional<Block> ReadBlock(std::span<const std::uint8_t> record, std::size_t begin,
                               std::size_t limit) {
    // The size test comes first because the unsigned subtraction would wrap with a limit below 6.
    if (limit < kBlockHeaderSize || begin > limit - kBlockHeaderSize) return std::nullopt;
    Block block;
    block.begin = begin;
    const std::size_t length = Word(record, begin);
    if (length < kBlockHeaderSize || length > limit - begin) return std::nullopt;
    block.end = begin + length;

    block.nameBegin = begin + kBlockHeaderSize;
    std::size_t nameEnd = block.nameBegin;
    while (true) {
        // A name whose terminator does not fit inside the block makes the whole block invalid.
        if (nameEnd + 2 > block.end) return std::nullopt;
        if (Word(record, nameEnd) == 0) break;
        nameEnd += 2;
    }
    block.nameUnits = (nameEnd - block.nameBegin) / 2;

    block.value.length = Word(record, begin + 2);
    block.value.isText = Word(record, begin + 4) == kTextType;
    block.value.bytes = block.value.isText ? std::size_t{block.value.length} * 2
                                           : std::size_t{block.value.length};
    // For a root with a 15-character name the terminator ends at 6 + 30 + 2 = 38, so the value
    // starts at 40; 52 bytes of value put the children at 92.
    block.value.offset = AlignUp(nameEnd + 2);
    // A block without a value may end before the padding that would precede one.
    if (block.value.bytes > 0 &&
        (block.value.offset > block.end || block.value.bytes > block.end - block.value.offset))
        return std::nullopt;
    // This can lie beyond block.end when there are no children; FindChild() then has nothing to
    // walk.
    block.childrenBegin = AlignUp(block.value.offset + block.value.bytes);
    return block;
}

bool NameMatches(std::span<const std::uint8_t> record, const Block& block, std::string_view name) {
    if (block.nameUnits != name.size()) return false;
    // Only a to z are folded; other units must match exactly.
    const auto fold = [](unsigned unit) { return unit >= 'a' && unit <= 'z' ? unit - 32 : unit; };
    for (std::size_t i = 0; i < name.size(); ++i) {
        const unsigned stored = Word(record, block.nameBegin + 2 * i);
        if (fold(stored) != fold(static_cast<unsigned char>(name[i]))) return false;
    }
    return true;
}

std::optional<Block> FindChild(std::span<const std::uint8_t> record, const Block& parent,
                               std::string_view name) {
    // Each child is at least a header long, so the walk always moves on.
    for (std::size_t at = parent.childrenBegin; at < parent.end;) {
        const auto child = ReadBlock(record, at, parent.end);
        // A damaged sibling ends the search, since its length is what leads to the next one.
        if (!child) return std::nullopt;
        if (NameMatches(record, *child, name)) return child;
        // A child's length may leave out the padding after it: one ending at 50 is followed by one
        // at 52.
        at = AlignUp(child->end);
    }
    return std::nullopt;
}

std::vector<std::string_view> SplitPath(std::string_view path) {
    std::vector<std::string_view> names;
    while (!path.empty()) {
        const std::size_t cut = path.find('\\');
        const std::string_view name = path.substr(0, cut);
        // Empty pieces are dropped, so "\" gives no names and the lookup stays at the root. The
        // views point into the caller's path.
        if (!name.empty()) names.push_back(name);
        if (cut == std::string_view::npos) break;
        path.remove_prefix(cut + 1);
    }
    return names;
}

std::optional<Block> ReadRoot(std::span<const std::uint8_t> record) {
    return ReadBlock(record, 0, record.size());
}

}  // namespace

std::optional<std::size_t> VersionRecordLength(std::span<const std::uint8_t> bytes) {
    const auto root = ReadRoot(bytes);
    if (!root) return std::nullopt;
    if (root->nameUnits != kRootName.size()) return std::nullopt;
    for (std::size_t i = 0; i < kRootName.size(); ++i)
        if (Word(bytes, root->nameBegin + 2 * i) != kRootName[i]) return std::nullopt;
    // The root starts at 0, so its end is the record's length; it can be less than bytes.size().
    return root->end;
}

std::optional<VersionValue> FindVersionValue(std::span<const std::uint8_t> record,
                                             std::string_view path) {
    auto block = ReadRoot(record);
    for (const std::string_view name : SplitPath(path)) {
        if (!block) break;
        block = FindChild(record, *block, name);
    }
    if (!block || block->value.bytes == 0) return std::nullopt;
    return block->value;
}

}  // namespace sferandi::platform
