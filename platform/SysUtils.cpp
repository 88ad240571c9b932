#include "SysUtils.h"

#include <QDateTime>

#include <algorithm>
#include <cmath>

namespace sferandi::platform {

namespace {

constexpr qint64 kMillisecondsPerDay = 24LL * 60 * 60 * 1000;

QDate DayZero() { return QDate(1899, 12, 30); }

bool IsTrimmable(QChar c) { return c.unicode() <= 32; }

// Drops the unquoted time-zone fields ("t", "tt", ...) of a Qt time format
// together with the blanks that set them apart.
QString WithoutTimeZone(const QString& format) {
    QString result;
    bool quoted = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format.at(i);
        if (c == u'\'') {
            quoted = !quoted;
            result.append(c);
            continue;
        }
        if (!quoted && c == u't') {
            while (!result.isEmpty() && result.back().isSpace()) {
                result.chop(1);
            }
            while (i + 1 < format.size() && (format.at(i + 1) == u't' || format.at(i + 1).isSpace())) {
                ++i;
            }
            continue;
        }
        result.append(c);
    }
    return result.trimmed();
}

}  // namespace

QString Trim(const QString& text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && IsTrimmable(text.at(begin))) {
        ++begin;
    }
    while (end > begin && IsTrimmable(text.at(end - 1))) {
        --end;
    }
    return text.mid(begin, end - begin);
}

TDateTime ToDateTimeValue(const QDateTime& moment) {
    const qint64 days = DayZero().daysTo(moment.date());
    const qint64 milliseconds = moment.time().msecsSinceStartOfDay();
    return static_cast<double>(days) +
           static_cast<double>(milliseconds) / static_cast<double>(kMillisecondsPerDay);
}

TDateTime Now() { return ToDateTimeValue(QDateTime::currentDateTime()); }

RegionalForms RegionalFormsOf(const QLocale& locale) {
    if (locale.language() == QLocale::C) {
        return {locale, QStringLiteral("dd/MM/yyyy"), QStringLiteral("HH:mm:ss")};
    }
    return {locale, locale.dateFormat(QLocale::ShortFormat),
            WithoutTimeZone(locale.timeFormat(QLocale::LongFormat))};
}

RegionalForms UserRegionalForms() { return RegionalFormsOf(QLocale::system()); }

QString DateTimeToStr(TDateTime value, const RegionalForms& forms) {
    // The whole days give the date, the fraction (taken without its sign, so
    // that a value before day zero still reads as a time of day) the time.
    const double wholeDays = std::trunc(value);
    auto milliseconds =
        static_cast<qint64>(std::llround(std::fabs(value - wholeDays) * kMillisecondsPerDay));
    milliseconds = std::min(milliseconds, kMillisecondsPerDay - 1);
    const QTime time = QTime::fromMSecsSinceStartOfDay(static_cast<int>(milliseconds));
    if (wholeDays == 0.0) {
        return forms.locale.toString(time, forms.longTime);
    }
    const QDate date = DayZero().addDays(static_cast<qint64>(wholeDays));
    QString text = forms.locale.toString(date, forms.shortDate);
    if (time.hour() != 0 || time.minute() != 0 || time.second() != 0) {
        text += u' ';
        text += forms.locale.toString(time, forms.longTime);
    }
    return text;
}

QString DateTimeToStr(TDateTime value) { return DateTimeToStr(value, UserRegionalForms()); }

}  // namespace sferandi::platform
