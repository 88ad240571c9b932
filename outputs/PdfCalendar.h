#pragma once

// The printable calendar as a PDF document of A4 pages.

#include <span>
#include <string>
#include <string_view>

#include "CalendarReport.h"
#include "CalendarText.h"
#include "SeasonDates.h"

namespace sferandi::cli {

// The bytes of a PDF file: the title and the championship's details, the
// matchdays in two columns (each with its date when `dates` is given), then
// the grid of teams by matchday in as many parts as the page width needs,
// and "Pagina N di M" at the foot of every page. No matchday block and no
// row of the grid is split by a page break unless it is taller than a
// page, and then only between its lines. Needs a QGuiApplication, on any
// platform plugin ("offscreen" will do). Throws TeamCountError unless there
// are 2 to 40 names.
CalendarText PdfCalendar(std::span<const std::string> names, std::string_view stamp,
                         const ReportOptions& options, const season::SeasonDates* dates);

}  // namespace sferandi::cli
