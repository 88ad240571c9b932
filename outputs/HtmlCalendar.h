#pragma once

// The printable calendar as one self-contained HTML page.

#include "CalendarText.h"
#include "RunContext.h"
#include "Season.h"

namespace sferandi::outputs {

// A UTF-8 page, also well-formed XML, with its style sheet inline and no
// other resource: the championship's details (compiled at the context's moment;
// for a calendar that ends in ERRORE, first the notice that it is
// incomplete, with the count of its matchdays), a
// block per matchday (with its date when the season has dates), and the
// grid of teams by matchday. Printed, it keeps each matchday and each row
// of the grid on one page. Every name is escaped and isolated for
// bidirectional text.
CalendarText HtmlCalendar(const season::Season& season, const RunContext& context);

}  // namespace sferandi::outputs
