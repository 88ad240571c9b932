#pragma once

// The season as a spreadsheet (Office Open XML, .xlsx), written with
// libxlsxwriter.

#include "CalendarText.h"
#include "RunContext.h"
#include "Season.h"

namespace sferandi::outputs {

// A workbook of three sheets, each with its header rows and first columns
// frozen and its columns as wide as what they hold:
// - "Calendario": the CSV's records as typed cells (numbers, text, and with
//   dates a date cell and, with a kick-off time, a time cell in the season's
//   zone), the same columns and the same rows, one team's rests and the
//   ERRORE row included;
// - "Tabella": the printed grid of teams by matchday (C or T and the
//   opponent's number, R for a rest), with each matchday's date under its
//   number when the season has dates;
// - "Riepilogo": each team's matches at home and away, rests, breaks and
//   longest run at one venue, then the league's totals (one team's sheet
//   keeps its line alone, as the text report does).
// Names are written as text cells, never as formulas. The document is dated
// with the context's moment, so that a stamped run gives the same bytes.
// Throws XlsxError when the library cannot write it.
CalendarText XlsxCalendar(const season::Season& season, const RunContext& context);

}  // namespace sferandi::outputs
