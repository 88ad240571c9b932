/*
 * Turns dates and moments into text, mostly for Italian readers and once for programs. Where day
 * or month names are needed, a QLocale fixed to Italian supplies them, made on first use and then
 * kept; digits alone go through Qt's plain formatting.
 */
#include "DateText.h"

#include <QLocale>
#include <QString>
#include <cstdlib>

namespace sferandi::outputs {

std::string ItalianDate(QDate date) {
    static const QLocale italian(QLocale::Italian, QLocale::Italy);
    return italian.toString(date, u"dddd d MMMM yyyy").toStdString();
}

std::string ItalianDateTime(const QDateTime& moment) {
    static const QLocale italian(QLocale::Italian, QLocale::Italy);
    return italian.toString(moment.date(), u"d MMMM yyyy").toStdString() + ", " +
           moment.time().toString(u"HH:mm").toStdString();
}

std::string IsoDateTime(const QDateTime& moment) {
    const int offset = moment.offsetFromUtc();
    const int minutes = std::abs(offset) / 60;
    // Takes 0 to 99. The sign is added apart, from the offset itself: -1800 seconds is 30 minutes,
    // written "-00:30", though its hours are 0.
    const auto twoDigits = [](int value) {
        return std::string(1, static_cast<char>('0' + value / 10)) +
               static_cast<char>('0' + value % 10);
    };
    return moment.toString(u"yyyy-MM-ddTHH:mm:ss").toStdString() + (offset < 0 ? "-" : "+") +
           twoDigits(minutes / 60) + ":" + twoDigits(minutes % 60);
}

std::string ItalianMediumDate(QDate date) {
    static const QLocale italian(QLocale::Italian, QLocale::Italy);
    return italian.toString(date, u"ddd dd/MM/yyyy").toStdString();
}

std::string ItalianShortDate(QDate date) { return date.toString(u"dd/MM").toStdString(); }

std::string MatchdayDateLine(QDate date, const std::optional<QTime>& kickOff) {
    return kickOff ? ItalianDate(date) + ", ore " + ClockTime(*kickOff) : ItalianDate(date);
}

}  // namespace sferandi::outputs
