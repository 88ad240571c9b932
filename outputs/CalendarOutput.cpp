#include "CalendarOutput.h"

#include <stdexcept>

#include "CsvCalendar.h"
#include "DrawRecord.h"
#include "HtmlCalendar.h"
#include "IcsCalendar.h"
#include "JsonCalendar.h"
#include "TextReport.h"
#include "XlsxCalendar.h"

namespace sferandi::outputs {

CalendarText CalendarOutput(OutputFormat format, const season::Season& season,
                            const RunContext& context) {
    switch (format) {
        case OutputFormat::kText:
            // The one print the text has besides the report: the record of
            // the draw.
            if (context.print.sheet == PrintSheet::kDrawRecord) {
                return {DrawRecordText(season, context), true};
            }
            return TextReport(season, context);
        case OutputFormat::kCsv:
            return CsvCalendar(season, context);
        case OutputFormat::kJson:
            return JsonCalendar(season, context);
        case OutputFormat::kIcs:
            return IcsCalendar(season, context);
        case OutputFormat::kHtml:
            return HtmlCalendar(season, context);
        case OutputFormat::kXlsx:
            return XlsxCalendar(season, context);
        case OutputFormat::kPdf:
            break;
    }
    throw std::invalid_argument("the PDF is painted by the print library's WriteCalendar");
}

}  // namespace sferandi::outputs
