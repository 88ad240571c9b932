#include "SeasonDates.h"

namespace sferandi::season {

QDateTime SeasonDates::KickOffOn(QDate date) const {
    const QDateTime chosen(date, kickOff.value_or(QTime(0, 0)), zone);
    // The same clock time an hour or two earlier in UTC, under the offset in
    // force a few hours before: if it reads the same in the zone, it is the
    // first of two moments with that time.
    const QDateTime wall(date, kickOff.value_or(QTime(0, 0)), Qt::UTC);
    const int earlierOffset = zone.offsetFromUtc(chosen.addSecs(-3 * 3600));
    const QDateTime earlier = wall.addSecs(-earlierOffset).toTimeZone(zone);
    if (earlier < chosen && earlier.date() == date && earlier.time() == chosen.time()) {
        return earlier;
    }
    return chosen;
}

}  // namespace sferandi::season
