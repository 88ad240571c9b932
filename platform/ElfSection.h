#pragma once

// Finding a named section in an ELF file, without trusting any of its
// headers: every offset and count is checked against the file's size.

#include <cstdint>
#include <istream>
#include <optional>
#include <string_view>

namespace sferandi::platform {

// Where a section's bytes lie in the file.
struct FileRange {
    std::uint64_t offset = 0;
    std::uint64_t size = 0;
};

// The first section called name in the ELF file read from file (32- or
// 64-bit, either byte order), when its bytes lie inside the file. Nothing
// when the file is not ELF, a header or table lies outside the file, or no
// section of that name has contents in the file.
std::optional<FileRange> FindElfSection(std::istream& file, std::string_view name);

}  // namespace sferandi::platform
