#pragma once

// The printed calendar: painted on any paged device (a PDF writer, a
// printer, a print preview), and as the bytes of a PDF document.

#include "CalendarText.h"
#include "RunContext.h"
#include "Season.h"

class QIODevice;
class QPagedPaintDevice;

namespace sferandi::outputs {

// Paints the season on `device`, page after page, in the device's own
// resolution and page layout: the title and the championship's details
// (compiled at the context's moment), the teams, the matchdays in two columns (each
// with its date when the season has dates), then the grid of teams by
// matchday in as many parts as the page width needs, and "Pagina N di M" at
// the foot of every page. The calendar keeps 15 mm from the paper's edges,
// or the device's own margins where they are wider. No matchday block and
// no row of the grid is split by a page break unless it is taller than a
// page, and then only between its lines. Needs a QGuiApplication, on any
// platform plugin ("offscreen" will do).
void PaintCalendar(const season::Season& season, const RunContext& context,
                   QPagedPaintDevice& device);

// A PDF document of A4 pages at 1200 dots per inch, painted by
// PaintCalendar, dated with the context's moment, written to `device` (open
// for writing). Returns whether the season is complete.
bool WritePdf(const season::Season& season, const RunContext& context, QIODevice& device);

// The same document's bytes.
CalendarText PdfCalendar(const season::Season& season, const RunContext& context);

}  // namespace sferandi::outputs
