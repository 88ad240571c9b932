/*
 * Sends a PDF straight to its own writer and builds any other format whole in memory before one
 * write, so a failure while building leaves the device untouched.
 */
#include "WriteCalendar.h"

#include <QIODevice>
#include <stdexcept>

#include "CalendarOutput.h"
#include "PdfCalendar.h"

namespace sferandi::outputs {

bool WriteCalendar(OutputFormat format, const season::Season& season, const RunContext& context,
                   QIODevice& device) {
    if (format == OutputFormat::kPdf) {
        return WritePdf(season, context, device);
    }
    const CalendarText calendar = CalendarOutput(format, season, context);
    const auto size = static_cast<qint64>(calendar.text.size());
    // Qt returns -1 on an error, so this catches failed and short writes alike.
    if (device.write(calendar.text.data(), size) != size) {
        throw std::runtime_error("writing the calendar failed: " +
                                 device.errorString().toStdString());
    }
    return calendar.complete;
}

}  // namespace sferandi::outputs
