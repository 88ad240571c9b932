#pragma once

// When the matchdays of a calendar are played: a date for each, and the
// kick-off time and zone shared by all of them.

#include <QDate>
#include <QTime>
#include <QTimeZone>
#include <optional>
#include <vector>

namespace sferandi::cli {

struct SeasonDates {
    // matchdays[d - 1] is the date of matchday d, for every matchday of the
    // calendar, return leg included.
    std::vector<QDate> matchdays;
    // Without a kick-off time, matchdays are whole days.
    std::optional<QTime> kickOff;
    QTimeZone zone = QTimeZone::systemTimeZone();
    int durationMinutes = 120;
};

}  // namespace sferandi::cli
