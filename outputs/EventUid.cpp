#include "EventUid.h"

#include <QCryptographicHash>
#include <algorithm>
#include <map>

#include "CalendarNames.h"
#include "ValueText.h"

namespace sferandi::outputs {

namespace {

constexpr std::string_view kUidDomain = "@sferandi";
// 128 bits of the hash: no two events of any number of championships meet.
constexpr qsizetype kUidHexDigits = 32;

void AppendField(std::string& bytes, std::string_view field) {
    bytes += std::to_string(field.size());
    bytes += ':';
    bytes += field;
}

}  // namespace

EventUids::EventUids(const season::Season& season) {
    AppendField(championship_, season.name);
    AppendField(championship_, season::IsoDate(season.dates->matchdays.front()));
    std::map<std::string_view, int> seen;
    teams_.reserve(season.teams.size());
    for (const std::string& name : season.teams) {
        std::string key;
        AppendField(key, name);
        AppendField(key, std::to_string(seen[name]++));
        teams_.push_back(std::move(key));
    }
}

std::string EventUids::Match(MatchSides sides, Leg leg) const {
    std::string first = teams_.at(static_cast<std::size_t>(sides.home));
    std::string second = teams_.at(static_cast<std::size_t>(sides.away));
    if (second < first) {
        std::swap(first, second);
    }
    return Uid("partita", {std::move(first), std::move(second), std::string(LegName(leg))});
}

std::string EventUids::Rest(std::int32_t team, Leg leg, std::int32_t ordinal) const {
    return Uid("riposo", {teams_.at(static_cast<std::size_t>(team)), std::string(LegName(leg)),
                          std::to_string(ordinal)});
}

std::string EventUids::Uid(std::string_view kind, const std::vector<std::string>& fields) const {
    std::string bytes;
    AppendField(bytes, kind);
    bytes += championship_;
    for (const std::string& field : fields) {
        AppendField(bytes, field);
    }
    const QByteArray hash = QCryptographicHash::hash(
        QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())),
        QCryptographicHash::Sha256);
    return hash.toHex().left(kUidHexDigits).toStdString() + std::string(kUidDomain);
}

}  // namespace sferandi::outputs
