#pragma once

// Version records for the reader's tests: built as the build tool builds
// them, placed in small ELF files, and read back through the version calls.

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "VersionRecord.h"
#include "WinVer.h"

namespace sferandi::testing {

// The record the build gives an executable, with the given versions and a
// rights holder with accents, a euro sign and a character Windows-1252 lacks.
QByteArray ItalianRecord(const char* fileVersion, const char* productVersion);

// A file of these bytes in dir; its path, in the file system's encoding.
std::string WriteFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes);

// An ELF file in dir holding section contents under the version section's
// name; its path.
std::string WriteElfWithVersion(const QTemporaryDir& dir, const QString& name,
                                const QByteArray& contents);

// The version information of the file as a caller obtains it (size, then
// read), or nothing when the size is 0 or the read fails.
std::vector<std::uint8_t> ReadVersionInfo(const std::string& path);

// A value that VerQueryValueA found: where it lies and its length.
struct QueriedValue {
    const std::uint8_t* bytes = nullptr;
    platform::UINT length = 0;
};

// The value at path in information read by ReadVersionInfo, if found.
std::optional<QueriedValue> Query(std::vector<std::uint8_t>& info, const char* path);

// The root block's fixed file information, if found and long enough.
std::optional<platform::VS_FIXEDFILEINFO> FixedFileInfo(std::vector<std::uint8_t>& info);

// The offset of the block named name in a record, found by its UTF-16 name.
std::size_t BlockOffset(const std::vector<std::uint8_t>& record, const QString& name);

}  // namespace sferandi::testing
