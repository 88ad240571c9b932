#pragma once

// Dates as the calendar shows them to its readers, in Italian whatever the
// C library's locale is: Qt supplies the day and month names.

#include <QDate>
#include <QTime>
#include <optional>
#include <string>

#include "ValueText.h"

namespace sferandi::outputs {

using season::ClockTime;
using season::IsoDate;

// "domenica 10 gennaio 2027".
std::string ItalianDate(QDate date);

// "10/01", for a narrow column heading.
std::string ItalianShortDate(QDate date);

// "domenica 10 gennaio 2027", and ", ore 15:30" with a kick-off time: the
// line under a matchday's number.
std::string MatchdayDateLine(QDate date, const std::optional<QTime>& kickOff);

}  // namespace sferandi::outputs
