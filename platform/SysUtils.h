#pragma once

// The run-time helpers the program relies on: trimming, the clock as a day
// count, and the conversion of a date and time to text in regional forms.

#include <QLocale>
#include <QString>

namespace sferandi::platform {

// Removes every character with code 32 or below (the space and the control
// characters) from both ends; characters inside, and any other character at
// either end (the no-break space included), stay.
QString Trim(const QString& text);

// A moment as a day count from 30 December 1899 whose fraction is the time
// of day, local time.
using TDateTime = double;

// The local date and time now, to the millisecond.
TDateTime Now();

// Conversions between the day count and a calendar date and time.
TDateTime ToDateTimeValue(const QDateTime& moment);

// The regional forms used to write a date and time. The long time form shows
// hours, minutes and seconds and never a time-zone name.
struct RegionalForms {
    QLocale locale;
    QString shortDate;
    QString longTime;
};

// The forms of the user's locale for dates and times: that of the time
// category (LC_ALL, then LC_TIME, then LANG). Where it has no regional
// settings (the C or POSIX locale) the fixed forms dd/MM/yyyy and HH:mm:ss
// are used.
RegionalForms UserRegionalForms();
RegionalForms RegionalFormsOf(const QLocale& locale);

// Date and time as text: the time alone when the value has no date part,
// the date alone when the time of day has no hours, minutes or seconds,
// otherwise the date, one blank and the time.
QString DateTimeToStr(TDateTime value, const RegionalForms& forms);
QString DateTimeToStr(TDateTime value);

}  // namespace sferandi::platform
