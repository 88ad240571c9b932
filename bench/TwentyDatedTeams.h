#pragma once

// The season the file writers are timed on: twenty teams by the Berger
// tables with both legs, 38 Sundays at 15:00 in Rome (380 matches), and a
// fixed run context.

#include <string>
#include <vector>

#include "RunContext.h"
#include "Season.h"

namespace sferandi::bench {

struct DatedSeasonAsked {
    std::vector<std::string> names;
    CalendarOptions calendar;
    season::SeasonDates dates;
    outputs::RunContext context;
};

inline DatedSeasonAsked TwentyDatedTeams() {
    DatedSeasonAsked asked;
    for (int i = 1; i <= 20; ++i) {
        asked.names.push_back("Squadra " + std::to_string(i));
    }
    asked.calendar.method = Method::kBerger;
    asked.calendar.returnLeg = ReturnLeg::kMirrored;
    for (int day = 0; day < 38; ++day) {
        asked.dates.matchdays.push_back(QDate(2027, 1, 10).addDays(7 * day));
    }
    asked.dates.kickOff = QTime(15, 0);
    asked.dates.zone = QTimeZone("Europe/Rome");
    asked.context.stamp = "15/12/2026 09:30:00";
    asked.context.generated = QDateTime(QDate(2026, 12, 15), QTime(9, 30), QTimeZone::utc());
    return asked;
}

}  // namespace sferandi::bench
