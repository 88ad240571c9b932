#include "CalendarOutput.h"

#include "CsvCalendar.h"
#include "JsonCalendar.h"
#include "TextBufferSink.h"

namespace sferandi::cli {

CalendarText CalendarOutput(OutputFormat format, std::span<const std::string> names,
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
    const bool complete = BuildChampionship(names, report, stamp, options);
    return {report.Text(), complete};
}

}  // namespace sferandi::cli
