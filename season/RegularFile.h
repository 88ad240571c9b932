#pragma once

// Reading a file the user names: only a regular file is read, and never
// more than the reader's limit, so that a pipe, a device or a folder given
// by mistake is refused at once with a sentence instead of blocking the
// program or filling its memory.

#include <QByteArray>
#include <filesystem>
#include <variant>

#include "FileAccessFault.h"

namespace sferandi::season {

// The bytes of the regular file at `path` (a symbolic link to one is
// followed), or why it was not read. A file of more than `limit` bytes is
// refused with `tooLarge` set, after reading at most `limit` + 1 bytes.
std::variant<QByteArray, FileAccessFault> ReadRegularFile(const std::filesystem::path& path,
                                                    qint64 limit);

}  // namespace sferandi::season
