/*
 * Turns the map from club identity to file stem into JSON and back. Reading lets through only an
 * object that carries the expected marker and version 1, and gives an empty map for anything else,
 * so a caller cannot tell a missing file from a rejected one. Both directions spell the same keys,
 * which therefore have to change together.
 */
#include "SiteNameMemory.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <vector>

namespace sferandi::outputs {

namespace {

const QString kFormat = QStringLiteral("sferandi-sito");
// Far more than any site's memory holds: a larger file is none of ours.
constexpr qint64 kMostBytes = 1 << 20;

}  // namespace

SiteNameMemory ReadSiteNames(const std::filesystem::path& folder) {
    QFile file(QString::fromStdString((folder / kSiteNamesFile).string()));
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMostBytes) {
        return {};
    }
    // Malformed JSON gives a null document and so an empty object, which then fails the marker
    // test below.
    const QJsonObject root = QJsonDocument::fromJson(file.read(kMostBytes)).object();
    if (root.value(QStringLiteral("formato")).toString() != kFormat ||
        root.value(QStringLiteral("versione")).toInt() != 1) {
        return {};
    }
    SiteNameMemory memory;
    for (const QJsonValue& entry : root.value(QStringLiteral("squadre")).toArray()) {
        const QUuid identity(entry[QStringLiteral("identita")].toString());
        const std::string stem = entry[QStringLiteral("file")].toString().toStdString();
        if (!identity.isNull() && !stem.empty()) {
            // When an identity appears twice, the first entry wins, as emplace leaves an existing
            // key alone.
            memory.emplace(identity, stem);
        }
    }
    return memory;
}

QByteArray SiteNamesBytes(const SiteNameMemory& memory) {
    std::vector<std::pair<std::string, QUuid>> byStem;
    for (const auto& [identity, stem] : memory) {
        byStem.emplace_back(stem, identity);
    }
    // The map runs in identity order; sorting the pairs puts stems first, with equal stems ordered
    // by identity.
    std::sort(byStem.begin(), byStem.end());
    QJsonArray clubs;
    for (const auto& [stem, identity] : byStem) {
        clubs.append(QJsonObject{{QStringLiteral("identita"), identity.toString(QUuid::WithoutBraces)},
                                 {QStringLiteral("file"), QString::fromStdString(stem)}});
    }
    const QJsonObject root{{QStringLiteral("formato"), kFormat},
                           {QStringLiteral("versione"), 1},
                           {QStringLiteral("squadre"), clubs}};
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

}  // namespace sferandi::outputs
