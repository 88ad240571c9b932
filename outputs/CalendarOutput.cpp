/*
 * Hands a season to the writer that matches the requested format and returns that writer's result
 * as its own. Only the text format branches further, on the sheet chosen in the context's print
 * settings; the other formats don't look at that setting here.
 */
#include "CalendarOutput.h"

#include <stdexcept>

#include "ChangeNotice.h"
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
            // The prints the text has besides the report: the record of the
            // draw, and the notice of changes.
            if (context.print.sheet == PrintSheet::kDrawRecord) {
                // DrawRecordText gives only a string, so the completeness flag is set here, as it
                // is for the notice below.
                return {DrawRecordText(season, context), true};
            }
            if (context.print.sheet == PrintSheet::kChangeNotice) {
                return {ChangeNoticeText(season, context.noticeSince, context), true};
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
        // Leaves the switch for the throw below, which also catches a value that matches no
        // enumerator.
        case OutputFormat::kPdf:
            break;
    }
    throw std::invalid_argument("the PDF is painted by the print library's WriteCalendar");
}

}  // namespace sferandi::outputs
