#pragma once

// When the matchdays of a calendar are played: a date for each, the
// kick-off time and zone shared by all of them, and the clubs' own home
// days and times, which move their home matches.

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <QTimeZone>
#include <optional>
#include <vector>

#include "HomeVenues.h"
#include "SeasonDefaults.h"

namespace sferandi::season {

// When one match is played: its day, and its kick-off unless it lasts the
// whole day.
struct MatchTime {
    QDate date;
    std::optional<QTime> kickOff;
    friend bool operator==(const MatchTime&, const MatchTime&) = default;
};

struct SeasonDates {
    // matchdays[d - 1] is the date of matchday d, for every matchday of the
    // calendar, return leg included.
    std::vector<QDate> matchdays;
    // Without a kick-off time, matchdays are whole days.
    std::optional<QTime> kickOff;
    QTimeZone zone = QTimeZone::systemTimeZone();
    int durationMinutes = kDefaultDurationMinutes;
    // homeKickOffs[team]: the club's own day and time for its home matches,
    // or nothing, and its home matches follow the matchday's.
    std::vector<std::optional<HomeKickOff>> homeKickOffs;

    // The moment the matches of `date` start, when there is a kick-off
    // time. Where the clocks go back, the time of the repeated hour means
    // its first occurrence, as calendar files read a local time.
    QDateTime KickOffOn(QDate date) const;
    // The same for a kick-off of its own.
    QDateTime KickOffOn(QDate date, QTime time) const;

    // The date of matchday `number` (from 1), or nothing past the end.
    const QDate* DateOf(std::int32_t number) const {
        if (number < 1 || static_cast<std::size_t>(number) > matchdays.size()) {
            return nullptr;
        }
        return &matchdays[static_cast<std::size_t>(number) - 1];
    }

    // The home club's own kick-off, or nothing.
    const HomeKickOff* HomeKickOffOf(std::int32_t home) const;
    // When the match of matchday `number` that `home` hosts is played: on the
    // club's own day and time, or on the matchday's. `number` must be a
    // matchday of the calendar.
    MatchTime MatchOf(std::int32_t number, std::int32_t home) const;
    // The moment it starts, with a kick-off time.
    QDateTime StartOf(const MatchTime& match) const {
        return KickOffOn(match.date, match.kickOff.value_or(QTime(0, 0)));
    }
};

}  // namespace sferandi::season
