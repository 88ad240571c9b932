#include "ValueText.h"

#include <QByteArray>
#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <algorithm>
#include <charconv>

namespace sferandi::season {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Every character a digit except the separators at the given places: Qt's
// parser alone would let other shapes through in some versions.
bool HasShape(std::string_view text, std::string_view shape) {
    if (text.size() != shape.size()) {
        return false;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (shape[i] == '9' ? !IsDigit(text[i]) : text[i] != shape[i]) {
            return false;
        }
    }
    return true;
}

QString Latin1(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

template <typename Number>
std::optional<Number> ParseDigits(std::string_view text, bool mayBeNegative = false) {
    const std::string_view digits =
        mayBeNegative && text.starts_with('-') ? text.substr(1) : text;
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(), IsDigit)) {
        return std::nullopt;
    }
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return number;
}

// A name of the system's zone database that Qt leaves out of its list, such
// as "US/Eastern" or "Etc/GMT+1": words of letters, digits, '_', '+' and
// '-' separated by '/', naming a compiled zone file.
bool IsZoneDatabaseName(const QByteArray& id) {
    static const QRegularExpression kShape(
        QStringLiteral("^[A-Za-z][A-Za-z0-9_+-]*(/[A-Za-z0-9_+-]+)*$"));
    if (!kShape.match(QString::fromLatin1(id)).hasMatch()) {
        return false;
    }
    QFile file(QStringLiteral("/usr/share/zoneinfo/") + QString::fromLatin1(id));
    return file.open(QIODevice::ReadOnly) && file.read(4) == "TZif";
}

}  // namespace

std::optional<QDate> ParseIsoDate(std::string_view text) {
    if (!HasShape(text, "9999-99-99")) {
        return std::nullopt;
    }
    const QDate date = QDate::fromString(Latin1(text), u"yyyy-MM-dd");
    return date.isValid() ? std::optional(date) : std::nullopt;
}

std::optional<QTime> ParseClockTime(std::string_view text) {
    if (!HasShape(text, "99:99")) {
        return std::nullopt;
    }
    const QTime time = QTime::fromString(Latin1(text), u"HH:mm");
    return time.isValid() ? std::optional(time) : std::nullopt;
}

std::optional<std::int32_t> ParseWholeNumber(std::string_view text, std::int32_t low,
                                             std::int32_t high) {
    const std::optional<std::int32_t> number = ParseDigits<std::int32_t>(text);
    if (!number || *number < low || *number > high) {
        return std::nullopt;
    }
    return number;
}

std::optional<std::int32_t> ParseInteger(std::string_view text) {
    return ParseDigits<std::int32_t>(text, true);
}

std::optional<std::uint64_t> ParseWholeNumber64(std::string_view text) {
    return ParseDigits<std::uint64_t>(text);
}

std::optional<QTimeZone> ParseTimeZone(std::string_view text) {
    const QByteArray id(text.data(), static_cast<qsizetype>(text.size()));
    // Qt takes any word for a POSIX rule ("Roma" is UTC with no summer
    // time) and any path under the zone folder: only the zones the system
    // lists, and the other names of its zone database, are zones here.
    if (!QTimeZone::isTimeZoneIdAvailable(id) && !IsZoneDatabaseName(id)) {
        return std::nullopt;
    }
    const QTimeZone zone(id);
    return zone.isValid() ? std::optional(zone) : std::nullopt;
}

std::string IsoDate(QDate date) { return date.toString(u"yyyy-MM-dd").toStdString(); }

std::string ClockTime(QTime time) { return time.toString(u"HH:mm").toStdString(); }

}  // namespace sferandi::season
