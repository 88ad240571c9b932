#include "CalendarOutput.h"

#include "CalendarReport.h"
#include "CsvCalendar.h"
#include "JsonCalendar.h"
#include "TextBufferSink.h"

namespace sferandi::cli {

CalendarText CalendarOutput(OutputFormat format, std::span<const std::string> names,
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
    const bool complete = BuildChampionship(names, report, stamp);
    return {report.Text(), complete};
}

}  // namespace sferandi::cli
