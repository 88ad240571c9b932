#pragma once

// The calendar as an iCalendar file (RFC 5545), for phones and calendar
// programs.

#include <QDateTime>
#include <span>
#include <string>

#include "CalendarReport.h"
#include "CalendarText.h"
#include "SeasonDates.h"

namespace sferandi::cli {

// One VCALENDAR with one VEVENT per match (only the team's, when
// options.onlyTeam narrows the calendar): SUMMARY "Casa - Trasferta",
// DESCRIPTION "Giornata 3 (andata)", and a UID made from the names in
// order, the matchday and the match's place in it, so that a corrected
// calendar imported again replaces its events. Without a kick-off time the
// events last the whole day (DTSTART;VALUE=DATE, DTEND the next day);
// with one, start and end are in UTC, the end `durationMinutes` after the
// start. Control characters in names, which iCalendar text cannot hold,
// become U+FFFD. `generated` is every event's DTSTAMP. libical writes the text:
// escaping, CR LF and lines folded at 75 octets. Throws TeamCountError
// unless there are 2 to 40 names.
CalendarText IcsCalendar(std::span<const std::string> names, const ReportOptions& options,
                         const season::SeasonDates& dates, const QDateTime& generated);

}  // namespace sferandi::cli
