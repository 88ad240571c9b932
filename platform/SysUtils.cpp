#include "SysUtils.h"

#include <QDateTime>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace sferandi::platform {

namespace {

constexpr qint64 kMillisecondsPerDay = 24LL * 60 * 60 * 1000;

QDate DayZero() { return QDate(1899, 12, 30); }

bool IsTrimmable(QChar c) { return c.unicode() <= 32; }

bool IsOpeningBracket(QChar c) { return c == u'(' || c == u'[' || c == u'\uFF08'; }

QChar ClosingBracketOf(QChar opening) {
    return opening == u'(' ? u')' : opening == u'[' ? u']' : u'\uFF09';
}

// What sets a field apart from its neighbours in the time forms of Qt's
// locales: blanks and commas (Latin, Arabic, ideographic and full-width).
bool IsSeparator(QChar c) {
    return c.isSpace() || c == u',' || c == u'\u060C' || c == u'\u3001' || c == u'\uFF0C';
}

// Where the unquoted time-zone field ("t", "tt", ...) starts and ends, or
// nothing when the format has none.
std::optional<std::pair<qsizetype, qsizetype>> ZoneField(const QString& format) {
    bool quoted = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        if (format.at(i) == u'\'') {
            quoted = !quoted;
        } else if (!quoted && format.at(i) == u't') {
            qsizetype end = i;
            while (end < format.size() && format.at(end) == u't') {
                ++end;
            }
            return std::pair{i, end};
        }
    }
    return std::nullopt;
}

// Drops the time-zone field of a Qt time format with what belongs to it
// only: the brackets around it ("HH:mm:ss (t)", "h:mm:ss [t]") and the
// separators that set it apart ("h:mm:ss AP, t", "t HH:mm:ss"). Between two
// other fields one run of separators stays, so they are not run together.
QString WithoutTimeZone(QString format) {
    while (const auto field = ZoneField(format)) {
        auto [begin, end] = *field;
        qsizetype before = begin;
        qsizetype after = end;
        while (before > 0 && format.at(before - 1).isSpace()) {
            --before;
        }
        while (after < format.size() && format.at(after).isSpace()) {
            ++after;
        }
        if (before > 0 && after < format.size() && IsOpeningBracket(format.at(before - 1)) &&
            format.at(after) == ClosingBracketOf(format.at(before - 1))) {
            begin = before - 1;
            end = after + 1;
        }
        qsizetype separatorsBefore = begin;
        qsizetype separatorsAfter = end;
        while (separatorsBefore > 0 && IsSeparator(format.at(separatorsBefore - 1))) {
            --separatorsBefore;
        }
        while (separatorsAfter < format.size() && IsSeparator(format.at(separatorsAfter))) {
            ++separatorsAfter;
        }
        const bool atAnEnd = separatorsBefore == 0 || separatorsAfter == format.size();
        if (atAnEnd) {
            format.remove(separatorsBefore, separatorsAfter - separatorsBefore);
        } else if (separatorsBefore < begin) {
            format.remove(begin, separatorsAfter - begin);
        } else {
            format.remove(begin, end - begin);
        }
    }
    return format;
}

// The locale whose forms the date and time take: that of the time
// category, as the C library decides it (the first of LC_ALL, LC_TIME and
// LANG that is set and not empty). Qt reads the same variables for the
// system locale's date and time formats, but takes its language from the
// messages category.
QLocale TimeCategoryLocale() {
    for (const char* variable : {"LC_ALL", "LC_TIME", "LANG"}) {
        const QString name = qEnvironmentVariable(variable);
        if (!name.isEmpty()) {
            return QLocale(name);
        }
    }
    return QLocale::c();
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

RegionalForms UserRegionalForms() { return RegionalFormsOf(TimeCategoryLocale()); }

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
