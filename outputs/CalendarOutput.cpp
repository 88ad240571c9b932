#include "CalendarOutput.h"

#include <stdexcept>

#include "CsvCalendar.h"
#include "DateText.h"
#include "HtmlCalendar.h"
#include "IcsCalendar.h"
#include "JsonCalendar.h"
#include "TextBufferSink.h"

namespace sferandi::cli {

namespace {

std::vector<std::string> DateLines(const season::SeasonDates& dates) {
    std::vector<std::string> lines;
    lines.reserve(dates.matchdays.size());
    for (const QDate date : dates.matchdays) {
        lines.push_back(MatchdayDateLine(date, dates.kickOff));
    }
    return lines;
}

}  // namespace

CalendarText CalendarOutput(OutputFormat format, std::span<const std::string> names,
                            std::string_view stamp, const ReportOptions& options,
                            const std::optional<season::SeasonDates>& dates, const QDateTime& generated) {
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
        case OutputFormat::kHtml:
            return HtmlCalendar(names, stamp, options, dates ? &*dates : nullptr);
        case OutputFormat::kPdf:
            // Painting needs Qt's graphical module, which only the program
            // itself links, and an application object.
            throw std::invalid_argument("the PDF is written by PdfCalendar");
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
