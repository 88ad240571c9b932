/*
 * Converts dates, times, numbers and zones between option text and Qt's types. The date and time
 * parsers check the text's shape first and leave to Qt whether the value exists; every parser
 * returns nullopt on refusal, so callers word the message. The writers go the other way, with
 * Italian names where the date is spelled out.
 */
#include "DateText.h"

#include <QByteArray>
#include <QLocale>
#include <QString>
#include <algorithm>
#include <charconv>

namespace sferandi::cli {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Every character a digit except the separators at the given places: Qt's
// parser alone would let other shapes through in some versions.
bool HasShape(std::string_view text, std::string_view shape) {
    // Equal lengths let the loop index both texts with one counter; "2027-1-10", nine characters
    // against ten, is refused here.
    if (text.size() != shape.size()) {
        return false;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A '9' in the shape stands for any digit; any other character must match itself.
        if (shape[i] == '9' ? !IsDigit(text[i]) : text[i] != shape[i]) {
            return false;
        }
    }
    return true;
}

// Turns each byte into one character. The callers pass only text that HasShape accepted, so it is
// all ASCII.
QString Latin1(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

std::optional<QDate> ParseIsoDate(std::string_view text) {
    if (!HasShape(text, "9999-99-99")) {
        return std::nullopt;
    }
    // The shape alone lets "2027-02-30" through; Qt finds no such day and returns an invalid date,
    // which becomes nullopt.
    const QDate date = QDate::fromString(Latin1(text), u"yyyy-MM-dd");
    return date.isValid() ? std::optional(date) : std::nullopt;
}

std::optional<QTime> ParseClockTime(std::string_view text) {
    if (!HasShape(text, "99:99")) {
        return std::nullopt;
    }
    // "24:00" has the right shape but is no valid time, so it is refused here.
    const QTime time = QTime::fromString(Latin1(text), u"HH:mm");
    return time.isValid() ? std::optional(time) : std::nullopt;
}

std::optional<std::int32_t> ParseWholeNumber(std::string_view text, std::int32_t low,
                                             std::int32_t high) {
    // The digits-only test comes first because from_chars would accept a leading minus sign.
    // Leading zeros pass: "007" is 7.
    if (text.empty() || !std::all_of(text.begin(), text.end(), IsDigit)) {
        return std::nullopt;
    }
    std::int32_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // A number too large for 32 bits, such as "99999999999", sets the error and is refused like
    // one outside the limits; both limits are themselves allowed.
    if (error != std::errc() || end != text.data() + text.size() || number < low ||
        number > high) {
        return std::nullopt;
    }
    return number;
}

std::optional<QTimeZone> ParseTimeZone(std::string_view text) {
    // Qt takes an empty name for the machine's own zone; here it is a
    // mistake.
    if (text.empty()) {
        return std::nullopt;
    }
    const QTimeZone zone(QByteArray(text.data(), static_cast<qsizetype>(text.size())));
    return zone.isValid() ? std::optional(zone) : std::nullopt;
}

std::string ItalianDate(QDate date) {
    // Built on the first call and reused; naming Italian outright keeps the machine's default
    // locale out of the text.
    static const QLocale italian(QLocale::Italian, QLocale::Italy);
    return italian.toString(date, u"dddd d MMMM yyyy").toStdString();
}

std::string ItalianShortDate(QDate date) { return date.toString(u"dd/MM").toStdString(); }

std::string MatchdayDateLine(QDate date, const std::optional<QTime>& kickOff) {
    return kickOff ? ItalianDate(date) + ", ore " + ClockTime(*kickOff) : ItalianDate(date);
}

std::string IsoDate(QDate date) { return date.toString(u"yyyy-MM-dd").toStdString(); }

std::string ClockTime(QTime time) { return time.toString(u"HH:mm").toStdString(); }

}  // namespace sferandi::cli
