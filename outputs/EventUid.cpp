/*
 * Derives the UIDs by hashing identities. The constructor prepares a key for the season and one
 * per club; Match and Rest choose the fields, and Uid hashes them after the kind and the season.
 * Changing the order of these bytes, the words in them or the digits kept would give known events
 * new UIDs, and importing again would duplicate them.
 */
#include "EventUid.h"

#include <QCryptographicHash>
#include <algorithm>
#include "CalendarNames.h"
#include "Identity.h"

namespace sferandi::outputs {

namespace {

constexpr std::string_view kUidDomain = "@sferandi";
// 128 bits of the hash: no two events of any number of championships meet.
constexpr qsizetype kUidHexDigits = 32;

// "ab" and "c" give "2:ab1:c", "a" and "bc" give "1:a2:bc".
void AppendField(std::string& bytes, std::string_view field) {
    bytes += std::to_string(field.size());
    bytes += ':';
    bytes += field;
}

}  // namespace

EventUids::EventUids(const season::Season& season) {
    AppendField(season_, season.identity.toString(QUuid::WithoutBraces).toStdString());
    // A season collected without identities knows its clubs by their names.
    season::SeasonSpec named;
    named.teams = season.teams;
    // Given identities count only when there is one per team; otherwise all come from the names,
    // never a mix.
    const std::vector<QUuid> ids =
        season.clubIds.size() == season.teams.size() ? season.clubIds : season::ClubIdentities(named);
    clubs_.reserve(ids.size());
    for (const QUuid& id : ids) {
        std::string key;
        AppendField(key, id.toString(QUuid::WithoutBraces).toStdString());
        clubs_.push_back(std::move(key));
    }
}

std::string EventUids::Match(MatchSides sides, Leg leg) const {
    std::string first = clubs_.at(static_cast<std::size_t>(sides.home));
    std::string second = clubs_.at(static_cast<std::size_t>(sides.away));
    // Ordered by key, so swapped sides hash alike.
    if (second < first) {
        std::swap(first, second);
    }
    return Uid("partita", {std::move(first), std::move(second), std::string(LegName(leg))});
}

std::string EventUids::Rest(std::int32_t team, Leg leg, std::int32_t ordinal) const {
    return Uid("riposo", {clubs_.at(static_cast<std::size_t>(team)), std::string(LegName(leg)),
                          std::to_string(ordinal)});
}

std::string EventUids::Uid(std::string_view kind, const std::vector<std::string>& fields) const {
    std::string bytes;
    AppendField(bytes, kind);
    bytes += season_;
    for (const std::string& field : fields) {
        AppendField(bytes, field);
    }
    const QByteArray hash = QCryptographicHash::hash(
        QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())),
        QCryptographicHash::Sha256);
    return hash.toHex().left(kUidHexDigits).toStdString() + std::string(kUidDomain);
}

}  // namespace sferandi::outputs
