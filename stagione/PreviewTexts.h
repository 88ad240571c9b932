#pragma once

// Words and colours the preview tables share.

#include <QColor>
#include <QString>
#include <cstdint>

#include "Preview.h"
#include "Season.h"

namespace sferandi::stagione {

QString LegText(Leg leg);
// The matchday's date as "dom 10/01/2027", or nothing without dates.
QString MatchdayDateText(const season::Season& season, std::int32_t number);
QString TeamText(const season::Season& season, std::int32_t team);
// When a match is played, where its home club's kick-off moves it off its
// matchday's date or time, as the text report writes it ("sabato 23
// ottobre, ore 15:30", "ore 12:30"); nothing otherwise.
QString MatchWhenText(const season::Season& season, std::int32_t number,
                      const season::SeasonMatch& match);
// The home club's ground, or nothing.
QString GroundText(const season::Season& season, std::int32_t home);
// Whether any match of the season has its own time, or a ground: the
// preview shows those columns only then.
bool HasOwnTimes(const season::Season& season);
// How many columns a preview table whose last two are the match's own time
// and its ground shows, `whenColumn` being the first of the two: neither,
// the time alone, or both (the time's then hidden by the pane when no
// match has one). Columns left out cost nothing, where a hidden column is
// hidden again, laying out the whole table, after every new preview.
int ColumnsShown(const PreviewPtr& preview, int whenColumn);

// Where a team plays: the letter in the grid, and its background. The
// backgrounds are light in any theme, so the text on them is always dark.
enum class Venue { kHome, kAway, kRest };
QString VenueLetter(Venue venue);
QString VenueWord(Venue venue);
QColor VenueColour(Venue venue);
inline QColor TextOnVenueColour() { return QColor(0x10, 0x10, 0x10); }

}  // namespace sferandi::stagione
