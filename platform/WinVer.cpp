// The version-information calls on ELF systems: the record lies in the
// executable's own section (VersionSection.h).

#ifndef _WIN32

#include "WinVer.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <fstream>
#include <limits>
#include <vector>

#include "CodePage1252.h"
#include "ElfSection.h"
#include "VersionBlock.h"
#include "VersionSection.h"

namespace sferandi::platform {

// Values are handed out in place, as the record stores them.
static_assert(std::endian::native == std::endian::little,
              "the version record's words are little-endian");

namespace {

using Record = std::vector<std::uint8_t>;

constexpr std::size_t kLongestRecord = std::numeric_limits<std::uint16_t>::max();

// The caller's buffer holds the record, padded to 32 bits, and then an area
// as large again where VerQueryValueA writes narrow copies of text values at
// the same offsets as the originals.
constexpr std::size_t TextAreaOffset(std::size_t recordLength) { return (recordLength + 3) & ~std::size_t{3}; }
constexpr std::size_t BufferSize(std::size_t recordLength) { return 2 * TextAreaOffset(recordLength); }

std::optional<Record> ReadVersionRecord(const char* fileName) {
    if (fileName == nullptr) return std::nullopt;
    std::ifstream file(fileName, std::ios::binary);
    if (!file) return std::nullopt;
    const auto section = FindElfSection(file, kVersionSectionName);
    if (!section) return std::nullopt;

    Record bytes(static_cast<std::size_t>(std::min<std::uint64_t>(section->size, kLongestRecord)));
    file.clear();
    file.seekg(static_cast<std::streamoff>(section->offset));
    file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!file) return std::nullopt;

    const auto length = VersionRecordLength(bytes);
    if (!length) return std::nullopt;
    bytes.resize(*length);
    return bytes;
}

std::uint16_t RecordLength(const void* block) {
    std::uint16_t length = 0;
    std::memcpy(&length, block, sizeof length);
    return length;
}

// Writes the narrow copy of a text value into the text area and returns it.
// The value lies inside the record and takes two bytes per character, so its
// copy, with a terminator added if the record lacks one, fits in the area.
char* NarrowCopy(const std::uint8_t* record, std::size_t recordLength, const VersionValue& value) {
    // The area is part of the caller's buffer, not of the record it passed as
    // read-only, as with the system call.
    auto* area = const_cast<std::uint8_t*>(record) + TextAreaOffset(recordLength);
    char* text = reinterpret_cast<char*>(area + value.offset);
    for (std::size_t i = 0; i < value.length; ++i) {
        char16_t unit = 0;
        std::memcpy(&unit, record + value.offset + 2 * i, sizeof unit);
        text[i] = ToCodePage1252(unit);
    }
    if (text[value.length - 1] != '\0') text[value.length] = '\0';
    return text;
}

}  // namespace

DWORD GetFileVersionInfoSizeA(const char* fileName, DWORD* handle) {
    if (handle != nullptr) *handle = 0;
    const auto record = ReadVersionRecord(fileName);
    return record ? static_cast<DWORD>(BufferSize(record->size())) : 0;
}

BOOL GetFileVersionInfoA(const char* fileName, DWORD /*handle*/, DWORD len, void* data) {
    if (data == nullptr) return FALSE;
    const auto record = ReadVersionRecord(fileName);
    if (!record || len < BufferSize(record->size())) return FALSE;
    auto* buffer = static_cast<std::uint8_t*>(data);
    std::fill(std::copy(record->begin(), record->end(), buffer), buffer + len, std::uint8_t{0});
    return TRUE;
}

BOOL VerQueryValueA(const void* block, const char* subBlock, void** buffer, UINT* len) {
    if (block == nullptr || subBlock == nullptr || buffer == nullptr || len == nullptr) return FALSE;
    const auto* record = static_cast<const std::uint8_t*>(block);
    const std::size_t recordLength = RecordLength(block);
    const auto value = FindVersionValue(std::span(record, recordLength), subBlock);
    if (!value) return FALSE;

    if (value->isText) {
        *buffer = NarrowCopy(record, recordLength, *value);
    } else {
        *buffer = const_cast<std::uint8_t*>(record + value->offset);
    }
    *len = value->length;
    return TRUE;
}

}  // namespace sferandi::platform

#endif
