#pragma once

// Writing a file that holds the user's work: the new bytes go to a
// temporary file beside it, every write is checked, the file and then its
// folder are synced, and only a whole, synced file takes the old one's
// place. Whatever fails (a full disk, a short or failed write, a failed
// sync, close or rename) the old file stays byte for byte as it was, and
// the failure is told in a sentence.

#include <QByteArrayView>
#include <filesystem>
#include <optional>

#include "FileAccessFault.h"

namespace sferandi::season {

// Writes `bytes` to `path`, replacing what was there only once they are
// safe on disk; returns why it did not, or nothing. A symbolic link is kept
// and the file it leads to is written. A path that is not a regular file
// (a pipe, a device, a folder) or that is one of the program's own standard
// streams (/dev/stdout sent to a file) is refused and left as it is.
std::optional<FileAccessFault> WriteFileAtomically(const std::filesystem::path& path,
                                                   QByteArrayView bytes);

}  // namespace sferandi::season
