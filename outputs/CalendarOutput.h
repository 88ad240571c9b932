#pragma once

// A season in any format that is text, chosen at run time.

#include "CalendarText.h"
#include "OutputFormat.h"
#include "RunContext.h"
#include "Season.h"

namespace sferandi::outputs {

// The whole text of `season` in `format`, and whether the season is
// complete. Throws std::invalid_argument for the PDF, which needs Qt's
// graphical module (WriteCalendar in the print library writes it), and
// for the iCalendar file of a season without dates.
CalendarText CalendarOutput(OutputFormat format, const season::Season& season,
                            const RunContext& context);

}  // namespace sferandi::outputs
