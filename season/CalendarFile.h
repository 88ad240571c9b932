#pragma once

// The calendar in a season file (from version 3): every matchday with its
// date, each fixture with its clubs (by their place in the list, from 1),
// its own date and time where they are not the matchday's, its ground,
// state and revision, and the Berger numbers the clubs were drawn. Read back, it must be a calendar of the file's clubs:
// each plays once a matchday or rests, and each pair meets once a leg.

#include <QJsonObject>

#include "AskedSeason.h"
#include "Season.h"

namespace sferandi::season {

QJsonObject CalendarObject(const Season& calendar);

// The saved calendar of `asked` (its request as read, its identities fixed)
// from `value`. Fails (SeasonFileFields.h) naming the first fault.
Season ReadCalendar(const QJsonValue& value, const SeasonSpec& asked);

}  // namespace sferandi::season
