#include "CalendarOutput.h"

#include "CsvCalendar.h"
#include "JsonCalendar.h"
#include "TextBufferSink.h"

namespace sferandi::cli {

std::string CalendarOutput(OutputFormat format, std::span<const std::string> names,
                           std::string_view stamp, const ReportOptions& options) {
    switch (format) {
        case OutputFormat::kCsv:
            return CsvCalendar(names, options.calendar);
        case OutputFormat::kJson:
            return JsonCalendar(names, stamp, options.calendar);
        case OutputFormat::kText:
            break;
    }
    TextBufferSink report;
    BuildChampionship(names, report, stamp, options);
    return report.Text();
}

}  // namespace sferandi::cli
