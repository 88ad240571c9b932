/*
 * Builds version records, stores them in files and reads them back for the tests. A record from
 * ItalianRecord goes through WriteElfWithVersion into an ELF image and on to disk; the returned
 * path feeds ReadVersionInfo, whose buffer Query and FixedFileInfo then search. Query returns a
 * pointer, so that buffer has to stay alive and unchanged while the result is in use. Missing
 * information gives an empty result, whereas a failed write or an unknown block name throws.
 */
#include "VersionFiles.h"

#include <QFile>

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "ElfImage.h"
#include "VersionSection.h"
#include "WinVer.h"

namespace sferandi::testing {

QByteArray ItalianRecord(const char* fileVersion, const char* productVersion) {
    version::VersionResource resource;
    // Dereferenced unchecked, so both arguments have to be valid four-part versions.
    resource.fileVersion = *version::ParseVersionNumber(QString::fromLatin1(fileVersion));
    resource.productVersion = *version::ParseVersionNumber(QString::fromLatin1(productVersion));
    // The euro sign is 0x80 in Windows-1252, while Ā has no code there.
    resource.strings = {{"CompanyName", QStringLiteral(u"Società € Ā")},
                        {"FileVersion", QString::fromLatin1(fileVersion)},
                        {"Comments", QStringLiteral("info@example.org")}};
    return *version::BuildVersionRecord(resource);
}

std::string WriteFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
    const QString path = dir.filePath(name);
    QFile file(path);
    // The file closes when the function returns, so buffered bytes are on disk before the caller
    // opens the path.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write " + path.toStdString());
    return QFile::encodeName(path).toStdString();
}

std::string WriteElfWithVersion(const QTemporaryDir& dir, const QString& name,
                                const QByteArray& contents) {
    const ElfImage image(ElfImage::Class::Elf64, ElfImage::Order::Little,
                         {{std::string(platform::kVersionSectionName),
                           std::vector<std::uint8_t>(contents.begin(), contents.end())}});
    const std::string bytes = image.Text();
    return WriteFile(dir, name, QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

std::vector<std::uint8_t> ReadVersionInfo(const std::string& path) {
    platform::DWORD handle = 0;
    const platform::DWORD size = platform::GetFileVersionInfoSizeA(path.c_str(), &handle);
    if (size == 0) return {};
    std::vector<std::uint8_t> info(size);
    if (!platform::GetFileVersionInfoA(path.c_str(), 0, size, info.data())) return {};
    return info;
}

std::optional<QueriedValue> Query(std::vector<std::uint8_t>& info, const char* path) {
    void* value = nullptr;
    platform::UINT length = 0;
    if (!platform::VerQueryValueA(info.data(), path, &value, &length)) return std::nullopt;
    return QueriedValue{static_cast<const std::uint8_t*>(value), length};
}

std::optional<platform::VS_FIXEDFILEINFO> FixedFileInfo(std::vector<std::uint8_t>& info) {
    const auto root = Query(info, "\\");
    if (!root || root->length < sizeof(platform::VS_FIXEDFILEINFO)) return std::nullopt;
    platform::VS_FIXEDFILEINFO fixed;
    // Copied because the bytes in the buffer need not be aligned for the structure.
    std::memcpy(&fixed, root->bytes, sizeof fixed);
    return fixed;
}

std::size_t BlockOffset(const std::vector<std::uint8_t>& record, const QString& name) {
    std::vector<std::uint8_t> key;
    for (const QChar unit : name) {
        key.push_back(static_cast<std::uint8_t>(unit.unicode() & 0xFF));
        key.push_back(static_cast<std::uint8_t>(unit.unicode() >> 8));
    }
    // The terminator keeps a name from matching the start of a longer one, such as "File" in
    // "FileVersion".
    key.insert(key.end(), {0, 0});
    const auto found = std::search(record.begin(), record.end(), key.begin(), key.end());
    if (found == record.end()) throw std::invalid_argument("no block " + name.toStdString());
    // The name follows three 16-bit header words, so the block starts 6 bytes earlier: the root's
    // name at 6 gives 0.
    return static_cast<std::size_t>(found - record.begin()) - 6;
}

}  // namespace sferandi::testing
