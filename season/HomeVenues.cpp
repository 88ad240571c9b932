/*
 * Reads a club's home day from text, writes it back for storage or for a reader, and turns it into
 * a shift from a matchday's date. ParseHomeDay and HomeDayText must agree on the same forms, while
 * HomeDayWords is for display only and its phrases for offsets cannot be parsed.
 */
#include "HomeVenues.h"

#include <QString>
#include <array>

namespace sferandi::season {

namespace {

// Qt's weekday numbers from 1, each with its Italian name as written back.
constexpr std::array<std::string_view, 7> kWeekdays = {
    "lunedì", "martedì", "mercoledì", "giovedì", "venerdì", "sabato", "domenica"};

QString Unaccented(QString word) {
    // Only the accent the weekdays carry: "lunedì" and "lunedi" are one day.
    return word.replace(QChar(0x00EC), u'i');
}

}  // namespace

std::int32_t DayShift(HomeDay day, QDate matchday) {
    if (day.kind == HomeDay::Kind::kOffset) {
        return day.value;
    }
    // The one day of the seven from -3 to +3 that falls on the weekday.
    const std::int32_t ahead = (day.value - matchday.dayOfWeek() + 7 + kMaxHomeDayShift) % 7;
    // Saturday (6) for a Sunday matchday (7) gives (6 - 7 + 10) % 7 = 2, then 2 - 3 = -1. The 7
    // added keeps the left side of % positive: Monday would otherwise start from 1 - 7 + 3 = -3.
    return ahead - kMaxHomeDayShift;
}

std::optional<HomeDay> ParseHomeDay(std::string_view text) {
    // Lower case comes first, so that a capital accented letter becomes the one Unaccented
    // replaces.
    const QString word =
        Unaccented(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toLower());
    for (std::size_t i = 0; i < kWeekdays.size(); ++i) {
        if (word == Unaccented(QString::fromUtf8(kWeekdays[i].data(),
                                                 static_cast<qsizetype>(kWeekdays[i].size())))) {
            return HomeDay{HomeDay::Kind::kWeekday, static_cast<std::int32_t>(i + 1)};
        }
    }
    // A sign and one digit, or "0".
    if (text == "0") {
        return HomeDay{};
    }
    // "+3" passes, "3" and "+4" do not; "+0" is read as 0 and written back without its sign.
    if (text.size() == 2 && (text[0] == '+' || text[0] == '-') && text[1] >= '0' &&
        text[1] <= '0' + kMaxHomeDayShift) {
        const std::int32_t days = text[1] - '0';
        return HomeDay{HomeDay::Kind::kOffset, text[0] == '-' ? -days : days};
    }
    return std::nullopt;
}

std::string_view WeekdayName(std::int32_t day) {
    // A day outside 1 to 7 makes at() throw; 0 wraps round to a huge index.
    return kWeekdays.at(static_cast<std::size_t>(day - 1));
}

std::string HomeDayWords(HomeDay day) {
    if (day.kind == HomeDay::Kind::kWeekday) {
        return std::string(WeekdayName(day.value));
    }
    const std::int32_t days = day.value < 0 ? -day.value : day.value;
    if (days == 0) {
        return "il giorno della giornata";
    }
    const std::string side = day.value < 0 ? " prima" : " dopo";
    return days == 1 ? "il giorno" + side : std::to_string(days) + " giorni" + side;
}

std::string HomeDayText(HomeDay day) {
    if (day.kind == HomeDay::Kind::kWeekday) {
        return std::string(kWeekdays.at(static_cast<std::size_t>(day.value - 1)));
    }
    if (day.value == 0) {
        return "0";
    }
    // to_string puts no plus before a positive number, and ParseHomeDay refuses a bare "2".
    return (day.value > 0 ? "+" : "-") + std::to_string(day.value > 0 ? day.value : -day.value);
}

TeamNameText CleanGroundText(std::string_view raw) {
    TeamNameText text = CleanTeamName(raw);
    // Both cases are reported as a control character, with the text dropped. Other faults pass
    // through as CleanTeamName gave them.
    if (text.fault == TextFault::kByteOrderMark ||
        (text.fault == TextFault::kNone && text.name.find('\t') != std::string::npos)) {
        return {TextFault::kControlCharacter, {}};
    }
    return text;
}

}  // namespace sferandi::season
