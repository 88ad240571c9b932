#include "CalendarOutput.h"

#include "CsvCalendar.h"
#include "HtmlCalendar.h"
#include "JsonCalendar.h"
#include "TextBufferSink.h"

namespace sferandi::cli {

std::string CalendarOutput(OutputFormat format, std::span<const std::string> names,
                           std::string_view stamp, const ReportOptions& options,
                           const SeasonDates* dates) {
    switch (format) {
        case OutputFormat::kCsv:
            return CsvCalendar(names, options.calendar);
        case OutputFormat::kJson:
            return JsonCalendar(names, stamp, options.calendar);
        case OutputFormat::kHtml:
            return HtmlCalendar(names, stamp, options, dates);
        case OutputFormat::kPdf:
            // Painting needs Qt's graphical module, which only the program
            // itself links, and an application object.
            throw std::invalid_argument("the PDF is written by PdfCalendar");
        case OutputFormat::kText:
            break;
    }
    TextBufferSink report;
    BuildChampionship(names, report, stamp, options);
    return report.Text();
}

}  // namespace sferandi::cli
