#pragma once

// Values written as text, read strictly and in one way for every front end
// and for the season file: dates, clock times, whole numbers and zones.

#include <QDate>
#include <QTime>
#include <QTimeZone>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace sferandi::season {

// "AAAA-MM-GG" exactly: four-digit year, two-digit month and day, a date
// that exists.
std::optional<QDate> ParseIsoDate(std::string_view text);

// "HH:MM" exactly, from 00:00 to 23:59.
std::optional<QTime> ParseClockTime(std::string_view text);

// A decimal number of digits only (no sign, no spaces) within [low, high].
std::optional<std::int32_t> ParseWholeNumber(std::string_view text, std::int32_t low,
                                             std::int32_t high);
// A whole number that may be negative ("-3"), as long as it fits: a
// reference to a matchday or a team that is out of range rather than
// malformed.
std::optional<std::int32_t> ParseInteger(std::string_view text);
// A whole number of digits only over every value of an unsigned 64-bit
// number.
std::optional<std::uint64_t> ParseWholeNumber64(std::string_view text);

// An IANA zone name ("Europe/Rome") or an offset Qt knows ("UTC+01:00").
std::optional<QTimeZone> ParseTimeZone(std::string_view text);

// The same values written back: "2027-01-10" and "15:30".
std::string IsoDate(QDate date);
std::string ClockTime(QTime time);

}  // namespace sferandi::season
