#pragma once

// The calendar of one run in the format the driver was asked for.

#include <QDateTime>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "CalendarReport.h"
#include "CalendarText.h"
#include "OutputFormat.h"
#include "SeasonDates.h"

namespace sferandi::cli {

// The whole text the driver writes to standard output, and whether the run
// completed. `stamp` is the header's date-time line (the CSV has no header
// of its own and leaves it out). The team summary is always in the JSON, in
// the text only when `options` asks for it. With `dates` each format shows
// the matchdays' dates; the iCalendar file cannot do without them
// (std::invalid_argument) and stamps its events with `generated`, the
// moment of the run. Throws TeamCountError unless there are 2 to 40 names,
// and std::invalid_argument for the PDF, which PdfCalendar paints.
CalendarText CalendarOutput(OutputFormat format, std::span<const std::string> names,
                            std::string_view stamp, const ReportOptions& options = {},
                            const std::optional<season::SeasonDates>& dates = std::nullopt,
                            const QDateTime& generated = QDateTime::currentDateTimeUtc());

}  // namespace sferandi::cli
