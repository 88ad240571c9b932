#pragma once

// The calendar as CSV for spreadsheets.

#include <span>
#include <string>

#include "CalendarOptions.h"
#include "CalendarText.h"

namespace sferandi::cli {

// RFC 4180 text in UTF-8, preceded by a byte-order mark so that
// spreadsheets take it for UTF-8, every record ended by CR LF. The header
// record is
//     Giornata,Girone,Partita,Casa,Trasferta,Riposa
// then one record per match, in the report's order: the matchday number,
// its leg ("andata" or "ritorno"), the match's place within its matchday
// (1, 2, ...), the home team and the away team, and the matchday's resting
// team (empty when nobody rests). When the run ends in the failure
// outcome, a last record holds the failed matchday's number, its leg and
// "ERRORE" in the Partita column, with the other fields empty. Throws
// TeamCountError unless there are 2 to 40 names.
CalendarText CsvCalendar(std::span<const std::string> names,
                         const CalendarOptions& options = {});

}  // namespace sferandi::cli
