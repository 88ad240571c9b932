#pragma once

// A season in any format but the PDF, chosen at run time: the text formats,
// and the spreadsheet's bytes.

#include "CalendarText.h"
#include "OutputFormat.h"
#include "RunContext.h"
#include "Season.h"

namespace sferandi::outputs {

// The whole text of `season` in `format`, and whether the season is
// complete. Throws std::invalid_argument for the PDF, which needs Qt's
// graphical module (WriteCalendar in the print library writes it), and
// for the iCalendar file of a season without dates; throws XlsxError when
// the spreadsheet cannot be written.
CalendarText CalendarOutput(OutputFormat format, const season::Season& season,
                            const RunContext& context);

}  // namespace sferandi::outputs
