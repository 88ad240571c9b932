#pragma once

// Teams and dates for the tests of the dated formats.

#include <QDate>
#include <cstddef>
#include <string>
#include <vector>

#include "CalendarOptions.h"
#include "SeasonDates.h"

namespace sferandi::testing {

// "Club 1", "Club 2", ...: distinct names that need no escaping anywhere and
// hold no " - ", so a match line splits into its two teams.
inline std::vector<std::string> ClubNames(int count) {
    std::vector<std::string> names;
    for (int i = 1; i <= count; ++i) {
        names.push_back("Club " + std::to_string(i));
    }
    return names;
}

// How many matchdays the calendar of `teams` has over its legs.
inline std::size_t MatchdayCount(int teams, ReturnLeg returnLeg) {
    const auto oneLeg = static_cast<std::size_t>(teams - 1 + teams % 2);
    return returnLeg == ReturnLeg::kNone ? oneLeg : 2 * oneLeg;
}

// One matchday a week from `first`, whole days.
inline season::SeasonDates WeeklyDates(QDate first, std::size_t matchdays) {
    season::SeasonDates dates;
    for (std::size_t day = 0; day < matchdays; ++day) {
        dates.matchdays.push_back(first.addDays(7 * static_cast<qint64>(day)));
    }
    return dates;
}

}  // namespace sferandi::testing
