#pragma once

// The description of one executable's version record that the build writes
// (cmake/VersionInfo.cmake): one "Key=Value" line per text entry, in the
// order of the record, in UTF-8. The fixed block's file and product numbers
// are read from the FileVersion and ProductVersion entries, so the text and
// the numbers cannot disagree.

#include <QByteArray>
#include <QString>

#include <optional>

#include "VersionRecord.h"

namespace sferandi::version {

// The resource described by text; nothing, and the reason in *error, when a
// line has no "=", a key is empty or repeated, or a version entry is missing
// or not a four-part number.
std::optional<VersionResource> ParseVersionDescription(const QByteArray& text, QString* error);

}  // namespace sferandi::version
