#pragma once

// The printed calendar: painted on any paged device (a PDF writer, a
// printer, a print preview), and as the bytes of a PDF document.

#include <QRectF>
#include <QString>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "CalendarText.h"
#include "PageFlow.h"
#include "RunContext.h"
#include "Season.h"

class QIODevice;
class QPagedPaintDevice;

namespace sferandi::outputs {

// A print that cannot be made legible, such as a poster of too many
// matches for its sheet: what() says why, in Italian, for the user.
class IllegiblePrint : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Paints the season on `device`, page after page, in the device's own
// resolution and page layout, "Pagina N di M" at the foot of every page,
// 15 mm from the paper's edges or the device's own margins where they are
// wider. What it paints is the context's print:
// - the calendar: the title and the championship's details (compiled at
//   the context's moment), the teams, the matchdays in two columns (each with
//   its date when the season has dates; one line each for one club), then
//   the grid of teams by matchday in as many parts as the page width needs.
//   No matchday block and no row of the grid is split by a page break
//   unless it is taller than a page, and then only between its lines;
// - the clubs: a page for each club (ClubSheets.h);
// - the record of the draw (DrawRecordLayout.h), for a season drawn;
// - the poster: the whole calendar on the page, in the largest type that
//   fits (PosterLayout.h); throws IllegiblePrint when even the smallest
//   legible type does not, before anything is painted.
// Needs a QGuiApplication, on any platform plugin ("offscreen" will do).
void PaintCalendar(const season::Season& season, const RunContext& context,
                   QPagedPaintDevice& device);

// What PaintCalendar does in two steps, apart so that the time of each can
// be told: the context's print laid out for `device` (its pages, the band
// at their foot, the title the band repeats), throwing as PaintCalendar
// does before anything is painted; then painted on `device`, or on another
// of the same page layout and resolution.
struct LaidOutPrint {
    std::vector<LaidOutPage> pages;
    QRectF footer;
    QString title;
};
LaidOutPrint LayOutPrint(const season::Season& season, const RunContext& context,
                         const QPagedPaintDevice& device);
void PaintPrint(const LaidOutPrint& print, QPagedPaintDevice& device);

// A PDF document at 1200 dots per inch, painted by PaintCalendar, dated
// with the context's moment, written to `device` (open for writing): A4
// portrait pages, or for the poster one landscape sheet of the context's
// paper, or without one the smaller of A4 and A3 that holds it legibly.
// Returns whether the season is complete; throws IllegiblePrint for a
// poster no sheet holds, with nothing written.
bool WritePdf(const season::Season& season, const RunContext& context, QIODevice& device);

// The sheet WritePdf puts the context's poster on, or nothing when it
// would refuse it.
std::optional<Paper> PosterPaper(const season::Season& season, const RunContext& context);

// Why no sheet allowed (`paper`, or unset both A4 and A3) holds the poster
// legibly, in one Italian sentence that names no option of a front end.
std::string PosterIllegibleReason(const season::Season& season, std::optional<Paper> paper);

// The same document's bytes.
CalendarText PdfCalendar(const season::Season& season, const RunContext& context);

}  // namespace sferandi::outputs
