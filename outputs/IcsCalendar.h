#pragma once

// The calendar as an iCalendar file (RFC 5545), for phones and calendar
// programs.

#include "CalendarText.h"
#include "RunContext.h"
#include "Season.h"

namespace sferandi::outputs {

// One VCALENDAR with one VEVENT per match of the season (only the team's,
// when the season is narrowed to one, and then its rests too): SUMMARY
// "Casa - Trasferta", DESCRIPTION "Giornata 3 (andata)" after the
// championship's name and " - " when it has one, which is also the
// calendar's X-WR-CALNAME. A rest is a whole-day event that keeps the time
// free, SUMMARY "Riposa: Squadra", DESCRIPTION the matchday's and
// " - Riposo". Each UID is EventUids' (see EventUid.h), so that a calendar
// imported again, redrawn or moved, replaces its events, and a team's file
// shares the UIDs of the whole calendar; every SEQUENCE is 0. Without a
// kick-off time the matches last the whole day (DTSTART;VALUE=DATE, DTEND
// the next day); with one, start and end are in UTC, the end
// `durationMinutes` after the start. Control characters in names, which
// iCalendar text cannot hold, become U+FFFD. The context's `generated` is
// every event's DTSTAMP, so the same season and context give the same
// bytes. libical writes the text: escaping, CR LF and lines folded at 75
// octets. Throws std::invalid_argument for a season without dates or a
// context without a valid `generated`.
CalendarText IcsCalendar(const season::Season& season, const RunContext& context);

// Whether every event of the season's calendar file can be written: the
// library that writes the file holds no time past the end of the year 3000
// (UTC), and IcsCalendar refuses a season that goes beyond it.
bool CalendarFileHolds(const season::Season& season);
// The match that goes beyond it, or null.
const season::Fixture* MatchBeyondCalendarFile(const season::Season& season);

}  // namespace sferandi::outputs
