#pragma once

// Dates as the calendar shows them to its readers, in Italian whatever the
// C library's locale is: Qt supplies the day and month names.

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <optional>
#include <string>

#include "ValueText.h"

namespace sferandi::outputs {

using season::ClockTime;
using season::IsoDate;

// "domenica 10 gennaio 2027".
std::string ItalianDate(QDate date);

// "dom 10/01/2027", for a heading that holds the date beside it.
std::string ItalianMediumDate(QDate date);

// "10/01", for a narrow column heading.
std::string ItalianShortDate(QDate date);

// "16 dicembre 2026, 00:28": a moment as its own clock shows it, the same
// in every locale (the printed calendars' "Compilato").
std::string ItalianDateTime(const QDateTime& moment);

// "2026-12-16T00:28:59+01:00": ISO 8601 with the moment's offset from UTC
// ("+00:00" at UTC), for programs.
std::string IsoDateTime(const QDateTime& moment);

// "domenica 10 gennaio 2027", and ", ore 15:30" with a kick-off time: the
// line under a matchday's number.
std::string MatchdayDateLine(QDate date, const std::optional<QTime>& kickOff);

}  // namespace sferandi::outputs
