#include "SeasonDates.h"

namespace sferandi::season {

QDateTime SeasonDates::KickOffOn(QDate date) const {
    return KickOffOn(date, kickOff.value_or(QTime(0, 0)));
}

QDateTime SeasonDates::KickOffOn(QDate date, QTime time) const {
    const QDateTime chosen(date, time, zone);
    // The same clock time an hour or two earlier in UTC, under the offset in
    // force a few hours before: if it reads the same in the zone, it is the
    // first of two moments with that time.
    const QDateTime wall(date, time, Qt::UTC);
    const int earlierOffset = zone.offsetFromUtc(chosen.addSecs(-3 * 3600));
    const QDateTime earlier = wall.addSecs(-earlierOffset).toTimeZone(zone);
    if (earlier < chosen && earlier.date() == date && earlier.time() == chosen.time()) {
        return earlier;
    }
    return chosen;
}

const HomeKickOff* SeasonDates::HomeKickOffOf(std::int32_t home) const {
    if (home < 0 || static_cast<std::size_t>(home) >= homeKickOffs.size()) {
        return nullptr;
    }
    const auto& own = homeKickOffs[static_cast<std::size_t>(home)];
    return own ? &*own : nullptr;
}

MatchTime SeasonDates::MatchOf(std::int32_t number, std::int32_t home) const {
    const QDate date = matchdays.at(static_cast<std::size_t>(number) - 1);
    if (const HomeKickOff* own = HomeKickOffOf(home)) {
        return {date.addDays(DayShift(own->day, date)), own->time};
    }
    return {date, kickOff};
}

}  // namespace sferandi::season
