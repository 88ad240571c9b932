#pragma once

// Walking the block tree of a version record (VS_VERSIONINFO). Each block is
// a 16-bit total length, a 16-bit value length, a 16-bit type (1 for text),
// a NUL-terminated UTF-16LE name, then, each on a 32-bit boundary from the
// start of the record, the value and the child blocks. Every length is
// checked against the enclosing block, so a damaged record is refused
// rather than read past its end.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace sferandi::platform {

// A value found in a record: where its bytes lie, how long the record says
// it is (characters for text, bytes otherwise) and whether it is text.
struct VersionValue {
    std::size_t offset = 0;
    std::size_t bytes = 0;
    std::uint16_t length = 0;
    bool isText = false;
};

// The length of the record at the start of bytes, when its root block lies
// inside them and is named "VS_VERSION_INFO".
std::optional<std::size_t> VersionRecordLength(std::span<const std::uint8_t> bytes);

// The value of the block reached from the root along path, block names
// separated by backslashes and compared without regard to ASCII case ("\" is
// the root itself). Nothing when a block on the way is missing or damaged, or
// the block reached has no value.
std::optional<VersionValue> FindVersionValue(std::span<const std::uint8_t> record,
                                             std::string_view path);

}  // namespace sferandi::platform
