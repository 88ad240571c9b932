/*
 * Makes the context of a run, either from the machine's clock or from a given stamp alone.
 */
#include "RunContext.h"

#include <QString>

namespace sferandi::outputs {

RunContext ClockContext(std::string stamp) {
    RunContext context;
    context.stamp = std::move(stamp);
    context.generated = QDateTime::currentDateTime();
    return context;
}

RunContext StampedContext(std::string_view stamp) {
    RunContext context;
    context.stamp = std::string(stamp);
    context.generated = QDateTime::fromSecsSinceEpoch(0, Qt::UTC);
    const QString text = QString::fromUtf8(stamp.data(), static_cast<qsizetype>(stamp.size()));
    // The first form that fits wins; a text that fits neither keeps the start of 1970.
    for (const QStringView form : {u"dd/MM/yyyy HH:mm:ss", u"yyyy-MM-ddTHH:mm:ss"}) {
        QDateTime moment = QDateTime::fromString(text, form);
        if (moment.isValid()) {
            // Relabels without converting: 10:00 as read stays 10:00, now in UTC.
            moment.setTimeSpec(Qt::UTC);
            context.generated = moment;
            break;
        }
    }
    return context;
}

}  // namespace sferandi::outputs
