#include "CalendarOutput.h"

#include <stdexcept>

#include "CsvCalendar.h"
#include "DateText.h"
#include "IcsCalendar.h"
#include "JsonCalendar.h"
#include "TextBufferSink.h"

namespace sferandi::cli {

namespace {

// "domenica 10 gennaio 2027", and ", ore 15:30" with a kick-off time.
std::vector<std::string> DateLines(const SeasonDates& dates) {
    const std::string time = dates.kickOff ? ", ore " + ClockTime(*dates.kickOff) : std::string();
    std::vector<std::string> lines;
    lines.reserve(dates.matchdays.size());
    for (const QDate date : dates.matchdays) {
        lines.push_back(ItalianDate(date) + time);
    }
    return lines;
}

}  // namespace

CalendarText CalendarOutput(OutputFormat format, std::span<const std::string> names,
                            std::string_view stamp, const ReportOptions& options,
                            const std::optional<SeasonDates>& dates, const QDateTime& generated) {
    switch (format) {
        case OutputFormat::kCsv:
            return CsvCalendar(names, options, dates);
        case OutputFormat::kJson:
            return JsonCalendar(names, stamp, options, dates);
        case OutputFormat::kIcs:
            if (!dates) {
                throw std::invalid_argument("an iCalendar file needs the matchdays' dates");
            }
            return IcsCalendar(names, options, *dates, generated);
        case OutputFormat::kText:
            break;
    }
    TextBufferSink report;
    if (!dates) {
        const bool complete = BuildChampionship(names, report, stamp, options);
        return {report.Text(), complete};
    }
    ReportOptions dated = options;
    dated.matchdayDates = DateLines(*dates);
    const bool complete = BuildChampionship(names, report, stamp, dated);
    return {report.Text(), complete};
}

}  // namespace sferandi::cli
