#pragma once

// The calendar as an iCalendar file (RFC 5545), for phones and calendar
// programs.

#include "CalendarText.h"
#include "RunContext.h"
#include "Season.h"

namespace sferandi::outputs {

// One VCALENDAR with one VEVENT per match of the season (only the team's,
// when the season is narrowed to one): SUMMARY "Casa - Trasferta",
// DESCRIPTION "Giornata 3 (andata)", and a UID made from the names in
// order, the matchday and the match's place in it, so that a corrected
// calendar imported again replaces its events. Without a kick-off time the
// events last the whole day (DTSTART;VALUE=DATE, DTEND the next day);
// with one, start and end are in UTC, the end `durationMinutes` after the
// start. Control characters in names, which iCalendar text cannot hold,
// become U+FFFD. The context's `generated` is every event's DTSTAMP, so
// the same season and context give the same bytes. libical writes the
// text: escaping, CR LF and lines folded at 75 octets. Throws
// std::invalid_argument for a season without dates or a context without a
// valid `generated`.
CalendarText IcsCalendar(const season::Season& season, const RunContext& context);

}  // namespace sferandi::outputs
