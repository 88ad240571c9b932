#include "PreviewTexts.h"

#include <QLocale>

#include "MatchNotes.h"

namespace sferandi::stagione {

QString LegText(Leg leg) {
    return leg == Leg::kFirst ? QStringLiteral("Andata") : QStringLiteral("Ritorno");
}

QString MatchdayDateText(const season::Season& season, std::int32_t number) {
    const QDate* date = season.DateOf(number);
    if (date == nullptr) {
        return {};
    }
    static const QLocale italian(QLocale::Italian, QLocale::Italy);
    return italian.toString(*date, QStringLiteral("ddd dd/MM/yyyy"));
}

QString TeamText(const season::Season& season, std::int32_t team) {
    if (team < 0 || team >= season.TeamCount()) {
        return {};
    }
    return QString::fromStdString(season.Name(team));
}

QString MatchWhenText(const season::Season& season, std::int32_t number,
                      const season::SeasonMatch& match) {
    const std::optional<std::string> note = outputs::MatchWhenNote(season, number, match);
    return note ? QString::fromStdString(*note) : QString();
}

QString GroundText(const season::Season& season, std::int32_t home) {
    const std::string_view ground = season.GroundOf(home);
    return QString::fromUtf8(ground.data(), static_cast<qsizetype>(ground.size()));
}

bool HasOwnTimes(const season::Season& season) {
    return season.dates && !season.dates->homeKickOffs.empty();
}

int ColumnsShown(const PreviewPtr& preview, int whenColumn) {
    if (!preview || !preview->season) {
        return whenColumn;
    }
    if (preview->season->HasGrounds()) {
        return whenColumn + 2;
    }
    return whenColumn + (HasOwnTimes(*preview->season) ? 1 : 0);
}

QString VenueLetter(Venue venue) {
    switch (venue) {
        case Venue::kHome:
            return QStringLiteral("C");
        case Venue::kAway:
            return QStringLiteral("T");
        case Venue::kRest:
            break;
    }
    return QStringLiteral("R");
}

QString VenueWord(Venue venue) {
    switch (venue) {
        case Venue::kHome:
            return QStringLiteral("Casa");
        case Venue::kAway:
            return QStringLiteral("Trasferta");
        case Venue::kRest:
            break;
    }
    return QStringLiteral("Riposo");
}

QColor VenueColour(Venue venue) {
    switch (venue) {
        case Venue::kHome:
            return QColor(0xb7, 0xe1, 0xa1);  // green
        case Venue::kAway:
            return QColor(0xa9, 0xc8, 0xf0);  // blue
        case Venue::kRest:
            break;
    }
    return QColor(0xd9, 0xd9, 0xd9);  // grey
}

}  // namespace sferandi::stagione
