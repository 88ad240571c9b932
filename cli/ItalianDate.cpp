/*
 * Formats dates and times with fixed patterns, all through one Italian QLocale that the first call
 * builds and later calls share, so the machine's default locale plays no part.
 */
#include "ItalianDate.h"

#include <QLocale>

namespace sferandi::cli {

namespace {

const QLocale& Italian() {
    static const QLocale locale(QLocale::Italian, QLocale::Italy);
    return locale;
}

}  // namespace

std::string ItalianLongDate(QDate date) {
    return Italian().toString(date, QStringLiteral("dddd d MMMM yyyy")).toStdString();
}

std::string ItalianShortDate(QDate date) {
    return Italian().toString(date, QStringLiteral("dd/MM")).toStdString();
}

std::string ItalianTime(QTime time) {
    return Italian().toString(time, QStringLiteral("HH:mm")).toStdString();
}

}  // namespace sferandi::cli
