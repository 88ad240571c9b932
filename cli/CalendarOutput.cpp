#include "CalendarOutput.h"

#include "CalendarReport.h"
#include "CsvCalendar.h"
#include "JsonCalendar.h"
#include "TextBufferSink.h"

namespace sferandi::cli {

std::string CalendarOutput(OutputFormat format, std::span<const std::string> names,
                           std::string_view stamp) {
    switch (format) {
        case OutputFormat::kCsv:
            return CsvCalendar(names);
        case OutputFormat::kJson:
            return JsonCalendar(names, stamp);
        case OutputFormat::kText:
            break;
    }
    TextBufferSink report;
    BuildChampionship(names, report, stamp);
    return report.Text();
}

}  // namespace sferandi::cli
