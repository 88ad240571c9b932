#pragma once

// When the matchdays of a calendar are played: a date for each, and the
// kick-off time and zone shared by all of them.

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <QTimeZone>
#include <optional>
#include <vector>

#include "SeasonDefaults.h"

namespace sferandi::season {

struct SeasonDates {
    // matchdays[d - 1] is the date of matchday d, for every matchday of the
    // calendar, return leg included.
    std::vector<QDate> matchdays;
    // Without a kick-off time, matchdays are whole days.
    std::optional<QTime> kickOff;
    QTimeZone zone = QTimeZone::systemTimeZone();
    int durationMinutes = kDefaultDurationMinutes;

    // The moment the matches of `date` start, when there is a kick-off
    // time. Where the clocks go back, the time of the repeated hour means
    // its first occurrence, as calendar files read a local time.
    QDateTime KickOffOn(QDate date) const;

    // The date of matchday `number` (from 1), or nothing past the end.
    const QDate* DateOf(std::int32_t number) const {
        if (number < 1 || static_cast<std::size_t>(number) > matchdays.size()) {
            return nullptr;
        }
        return &matchdays[static_cast<std::size_t>(number) - 1];
    }
};

}  // namespace sferandi::season
