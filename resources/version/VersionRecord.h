#pragma once

// Building a Windows version record (VS_VERSIONINFO): the fixed
// file-information block, one table of text entries and the translation
// list, laid out as Windows reads it (UTF-16LE names, 32-bit alignment).

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace sferandi::version {

// A four-part version number, a.b.c.d, each part 0 to 65535.
struct VersionNumber {
    std::array<std::uint16_t, 4> parts{};

    std::uint32_t MostSignificant() const { return (std::uint32_t{parts[0]} << 16) | parts[1]; }
    std::uint32_t LeastSignificant() const { return (std::uint32_t{parts[2]} << 16) | parts[3]; }
};

// The number written as exactly four decimal parts separated by dots.
std::optional<VersionNumber> ParseVersionNumber(QStringView text);

struct VersionResource {
    VersionNumber fileVersion;
    VersionNumber productVersion;
    // The one translation: Italian in the Windows-1252 code page.
    std::uint16_t language = 0x0410;
    std::uint16_t codePage = 1252;
    // The text entries, key and value, in the order they are written.
    std::vector<std::pair<QString, QString>> strings;
};

// The record's bytes; its length is that of the root block, without padding.
// Nothing when a block would exceed the 65535 bytes its length can count.
std::optional<QByteArray> BuildVersionRecord(const VersionResource& resource);

}  // namespace sferandi::version
