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
#include "Season.h"

namespace sferandi::cli {

// The whole text the driver writes to standard output, and whether the run
// completed. `stamp` is the header's date-time line (the CSV has no header
// of its own and leaves it out). The team summary is always in the JSON, in
// the text only with `teamSummary`. The iCalendar file cannot do without
// the season's dates (std::invalid_argument); the PDF is PdfCalendar's.
CalendarText CalendarOutput(OutputFormat format, const season::Season& season,
                            std::string_view stamp, bool teamSummary, const QDateTime& generated);

CalendarText CalendarOutput(OutputFormat format, std::span<const std::string> names,
                            std::string_view stamp, const ReportOptions& options = {},
                            const std::optional<season::SeasonDates>& dates = std::nullopt,
                            const QDateTime& generated = QDateTime::currentDateTimeUtc());

// The moment a run with --stamp says it was made, for the files that must
// carry one (the iCalendar DTSTAMP): the stamp read as a date and time in
// UTC ("16/12/2026 10:00:00" or "2026-12-16T10:00:00"), or the start of
// 1970 when it is not one. The same stamp gives the same bytes.
QDateTime StampMoment(std::string_view stamp);

// The options the writers take, from a planned season.
ReportOptions SeasonReportOptions(const season::Season& season, bool teamSummary);

}  // namespace sferandi::cli
