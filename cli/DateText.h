#pragma once

// Dates, times and zones as the driver reads and writes them. Qt does the
// calendar arithmetic and supplies the Italian names, whatever the C
// library's locale is.

#include <QDate>
#include <QTime>
#include <QTimeZone>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace sferandi::cli {

// "AAAA-MM-GG" exactly: four-digit year, two-digit month and day, a date
// that exists.
std::optional<QDate> ParseIsoDate(std::string_view text);

// "HH:MM" exactly, from 00:00 to 23:59.
std::optional<QTime> ParseClockTime(std::string_view text);

// A decimal number without sign or spaces, within [low, high].
std::optional<std::int32_t> ParseWholeNumber(std::string_view text, std::int32_t low,
                                             std::int32_t high);

// An IANA zone name ("Europe/Rome") or an offset Qt knows ("UTC+01:00").
std::optional<QTimeZone> ParseTimeZone(std::string_view text);

// "domenica 10 gennaio 2027".
std::string ItalianDate(QDate date);

// "10/01", for a narrow column heading.
std::string ItalianShortDate(QDate date);

// "domenica 10 gennaio 2027", and ", ore 15:30" with a kick-off time: the
// line under a matchday's number.
std::string MatchdayDateLine(QDate date, const std::optional<QTime>& kickOff);

// "2027-01-10".
std::string IsoDate(QDate date);

// "15:30".
std::string ClockTime(QTime time);

}  // namespace sferandi::cli
