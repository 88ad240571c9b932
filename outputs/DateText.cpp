/*
 * Renders dates as Italian text, with the long form as the base that the matchday line extends.
 */
#include "DateText.h"

#include <QLocale>
#include <QString>

namespace sferandi::outputs {

std::string ItalianDate(QDate date) {
    // Built on the first call and reused; naming the locale keeps the user's own settings out.
    static const QLocale italian(QLocale::Italian, QLocale::Italy);
    return italian.toString(date, u"dddd d MMMM yyyy").toStdString();
}

std::string ItalianShortDate(QDate date) { return date.toString(u"dd/MM").toStdString(); }

std::string MatchdayDateLine(QDate date, const std::optional<QTime>& kickOff) {
    return kickOff ? ItalianDate(date) + ", ore " + ClockTime(*kickOff) : ItalianDate(date);
}

}  // namespace sferandi::outputs
