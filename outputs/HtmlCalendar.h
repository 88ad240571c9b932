#pragma once

// The printable calendar as one self-contained HTML page.

#include <span>
#include <string>
#include <string_view>

#include "CalendarReport.h"
#include "CalendarText.h"
#include "SeasonDates.h"

namespace sferandi::cli {

// A UTF-8 page, also well-formed XML, with its style sheet inline and no
// other resource: the championship's details, a block per matchday (its
// date when `dates` is given), and the grid of teams by matchday. Printed,
// it keeps each matchday and each row of the grid on one page. Every name
// is escaped and isolated for bidirectional text. Throws TeamCountError
// unless there are 2 to 40 names.
CalendarText HtmlCalendar(std::span<const std::string> names, std::string_view stamp,
                          const ReportOptions& options, const season::SeasonDates* dates);

}  // namespace sferandi::cli
