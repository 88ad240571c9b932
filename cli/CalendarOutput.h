#pragma once

// The calendar of one run in the format the driver was asked for.

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "CalendarReport.h"
#include "OutputFormat.h"
#include "SeasonDates.h"

namespace sferandi::cli {

// The whole text the driver writes to standard output. `stamp` is the
// header's date-time line (the CSV has no header of its own and leaves it
// out). The team summary is always in the JSON, in the text only when
// `options` asks for it. `dates`, when given, dates the matchdays of the
// HTML page. Throws TeamCountError unless there are 2 to 40 names, and
// std::invalid_argument for the PDF, which PdfCalendar writes.
std::string CalendarOutput(OutputFormat format, std::span<const std::string> names,
                           std::string_view stamp, const ReportOptions& options = {},
                           const SeasonDates* dates = nullptr);

}  // namespace sferandi::cli
