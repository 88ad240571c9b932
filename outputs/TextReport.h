#pragma once

// The season as the text report: the window's report, line for line, with
// what the season adds (method, legs, one team, the draw's seed, the dates
// under each matchday's number, the per-team summary).

#include "CalendarText.h"
#include "RunContext.h"
#include "Season.h"

namespace sferandi::outputs {

// UTF-8 lines, each ended by '\n', laid out by the scheduler's
// ReportComposer: the same bytes as the report written while the engine
// walks the same calendar. A failed classic run shows the failed matchday's
// number (and date) before the ERRORE block. The summary is there when
// `context.teamSummary` asks for it.
CalendarText TextReport(const season::Season& season, const RunContext& context);

}  // namespace sferandi::outputs
