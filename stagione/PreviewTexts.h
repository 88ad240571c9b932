#pragma once

// Words and colours the preview tables share.

#include <QColor>
#include <QSize>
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
QString MatchWhenText(const season::Season& season, const season::Fixture& match);
// The home club's ground, or nothing.
QString GroundText(const season::Fixture& match);
// The size a ground's cell asks of its column: none. A header gives the
// section it stretches no less than its widest cell, so a long ground
// would push the table past the pane; asking nothing, the ground takes the
// width the other columns leave, cut, and shows whole in its tooltip.
QSize GroundCellSize();
// Whether any match of the season has its own time, or a ground: the
// preview shows those columns only then.
bool HasOwnTimes(const season::Season& season);
bool ShowsGrounds(const season::Season& season);
// The last two columns of the "Calendario" and "Squadra" tables, the
// match's own time (`whenColumn`) and its ground (the next), are there only
// when some match has one; without times the ground takes the time's
// place. A column left out costs nothing, where a hidden one is hidden
// again, laying out the whole table, after every new preview.
// How many columns the table shows:
int ColumnsShown(const PreviewPtr& preview, int whenColumn);
// The column, as the model numbers them, shown at `place`:
int ColumnAt(const PreviewPtr& preview, int whenColumn, int place);
// Where `column` is shown, or -1 when the table leaves it out:
int PlaceOf(const PreviewPtr& preview, int whenColumn, int column);

// Where a team plays: the letter in the grid, and its background. The
// backgrounds are light in any theme, so the text on them is always dark.
enum class Venue { kHome, kAway, kRest };
QString VenueLetter(Venue venue);
QString VenueWord(Venue venue);
QColor VenueColour(Venue venue);
inline QColor TextOnVenueColour() { return QColor(0x10, 0x10, 0x10); }

}  // namespace sferandi::stagione
