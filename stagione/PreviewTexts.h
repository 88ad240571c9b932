#pragma once

// Words and colours the preview tables share.

#include <QColor>
#include <QString>
#include <cstdint>

#include "Season.h"

namespace sferandi::stagione {

QString LegText(Leg leg);
// The matchday's date as "dom 10/01/2027", or nothing without dates.
QString MatchdayDateText(const season::Season& season, std::int32_t number);
QString TeamText(const season::Season& season, std::int32_t team);

// Where a team plays: the letter in the grid, and its background. The
// backgrounds are light in any theme, so the text on them is always dark.
enum class Venue { kHome, kAway, kRest };
QString VenueLetter(Venue venue);
QString VenueWord(Venue venue);
QColor VenueColour(Venue venue);
inline QColor TextOnVenueColour() { return QColor(0x10, 0x10, 0x10); }

}  // namespace sferandi::stagione
