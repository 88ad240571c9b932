#pragma once

// The publication of a season and its list of changes in the season file
// (from version 3), under "pubblicazione": its moment, then every change
// in order with its kind, its match (the clubs as planned, by their place
// in the list from 1, and the leg), its new values, its reason and its
// moment. Every change is kept, so the file says who changed what and when.

#include <QJsonObject>
#include <cstddef>

#include "CalendarChange.h"

namespace sferandi::season {

QJsonObject PublicationObject(const Publication& publication);

// The publication `value` holds, for a season of `teamCount` clubs. Fails
// (SeasonFileFields.h) naming the first fault; whether the changes hold on
// the calendar is ApplyChanges's to say.
Publication ReadPublication(const QJsonValue& value, std::size_t teamCount);

}  // namespace sferandi::season
