/*
 * Reads Key=Value lines into a resource's text entries, then derives the two binary version
 * numbers from those entries. ParseVersionDescription collects the lines in their order, and
 * VersionEntry looks up and converts one version after all of them are in, so the version lines
 * may stand anywhere. The first failure ends the parse with its reason in the error string.
 */
#include "VersionDescription.h"

#include <QStringList>

namespace sferandi::version {
namespace {

std::optional<VersionNumber> VersionEntry(const VersionResource& resource, const QString& key,
                                          QString* error) {
    // The first match settles it, since the parser has already refused repeated keys.
    for (const auto& [name, value] : resource.strings) {
        if (name != key) continue;
        const auto number = ParseVersionNumber(value);
        if (!number) *error = QStringLiteral("%1 \"%2\" is not a version a.b.c.d with parts 0 to 65535").arg(key, value);
        return number;
    }
    *error = QStringLiteral("%1 is missing").arg(key);
    return std::nullopt;
}

}  // namespace

std::optional<VersionResource> ParseVersionDescription(const QByteArray& text, QString* error) {
    VersionResource resource;
    const QStringList lines = QString::fromUtf8(text).split(u'\n', Qt::SkipEmptyParts);
    for (QString line : lines) {
        if (line.endsWith(u'\r')) line.chop(1);
        // Without an equals sign this is -1 and left() gives the whole line; the check for 0 or
        // less catches that and the empty key.
        const qsizetype equals = line.indexOf(u'=');
        const QString key = line.left(equals);
        if (equals <= 0) {
            *error = QStringLiteral("\"%1\" is not a Key=Value line").arg(line);
            return std::nullopt;
        }
        for (const auto& entry : resource.strings) {
            if (entry.first == key) {
                *error = QStringLiteral("%1 is given twice").arg(key);
                return std::nullopt;
            }
        }
        // Only the first equals sign separates: "Comments=a=b" gives the value "a=b". An empty
        // value is kept.
        resource.strings.emplace_back(key, line.mid(equals + 1));
    }

    const auto fileVersion = VersionEntry(resource, QStringLiteral("FileVersion"), error);
    if (!fileVersion) return std::nullopt;
    const auto productVersion = VersionEntry(resource, QStringLiteral("ProductVersion"), error);
    if (!productVersion) return std::nullopt;
    resource.fileVersion = *fileVersion;
    resource.productVersion = *productVersion;
    return resource;
}

}  // namespace sferandi::version
