#pragma once

// The season as CSV for spreadsheets.

#include "CalendarText.h"
#include "RunContext.h"
#include "Season.h"

namespace sferandi::outputs {

// RFC 4180 text in UTF-8, preceded by a byte-order mark so that
// spreadsheets take it for UTF-8, every record ended by CR LF. The header
// record is
//     Giornata,Girone,Partita,Casa,Trasferta,Riposa
// then one record per match, in the report's order: the matchday number,
// its leg ("andata" or "ritorno"), the match's place within its matchday
// (1, 2, ...), the home team and the away team, and the matchday's resting
// team (empty when nobody rests). When the run ends in the failure
// outcome, a last record holds the failed matchday's number, its leg and
// "ERRORE" in the Partita column, with the other fields empty.
//
// With dates, every record gains two last fields, Data and Ora: the
// matchday's date in ISO 8601 (2027-01-10) and the kick-off time in the
// zone given (15:30), empty without one. Narrowed to one team, only its
// matches are kept (each with its place in the league's matchday), the
// Riposa field is empty in them, and a matchday on which the team rests has
// a record of its own with empty Partita, Casa and Trasferta and the team
// under Riposa. The CSV has no header line of its own: of the context it
// uses the separator alone, a comma or a semicolon; a field holding either
// is quoted.
CalendarText CsvCalendar(const season::Season& season, const RunContext& context);

}  // namespace sferandi::outputs
