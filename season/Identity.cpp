#include "Identity.h"

#include <map>
#include <string>

#include "ValueText.h"

namespace sferandi::season {

namespace {

// The namespace of the identities given by names: any fixed UUID would do,
// as long as it never changes.
const QUuid kNamedIdentities = QUuid::fromString(u"{6d1c0f2e-3b7a-5e48-9a41-2f0c8d5b7e63}");

// Each field length-prefixed, so that no two lists of fields give the same
// bytes.
void AppendField(QByteArray& bytes, std::string_view field) {
    bytes += QByteArray::number(static_cast<qsizetype>(field.size()));
    bytes += ':';
    bytes += QByteArrayView(field.data(), static_cast<qsizetype>(field.size()));
}

}  // namespace

QUuid SeasonIdentity(const SeasonSpec& asked) {
    if (!asked.identity.isNull()) {
        return asked.identity;
    }
    QByteArray bytes;
    AppendField(bytes, "stagione");
    AppendField(bytes, asked.name);
    AppendField(bytes, asked.start ? IsoDate(*asked.start) : std::string());
    return QUuid::createUuidV5(kNamedIdentities, bytes);
}

std::vector<QUuid> ClubIdentities(const SeasonSpec& asked) {
    std::vector<QUuid> ids(asked.teams.size());
    std::map<std::string_view, int> seen;
    for (std::size_t team = 0; team < asked.teams.size(); ++team) {
        const int occurrence = seen[asked.teams[team]]++;
        if (team < asked.clubIds.size() && !asked.clubIds[team].isNull()) {
            ids[team] = asked.clubIds[team];
            continue;
        }
        QByteArray bytes;
        AppendField(bytes, "squadra");
        AppendField(bytes, asked.teams[team]);
        AppendField(bytes, std::to_string(occurrence));
        ids[team] = QUuid::createUuidV5(kNamedIdentities, bytes);
    }
    return ids;
}

void FixIdentities(SeasonSpec& asked) {
    asked.identity = SeasonIdentity(asked);
    asked.clubIds = ClubIdentities(asked);
}

}  // namespace sferandi::season
