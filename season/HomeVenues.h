#pragma once

// Each club's own ground and usual home kick-off, as a season asks for
// them: the ground is written on the club's home matches, and the kick-off
// moves each of them to the club's day and time.

#include <QDate>
#include <QTime>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "TeamNames.h"

namespace sferandi::season {

// How far a club's day may lie from the matchday's date, either way: a
// week-end's days around a Sunday, from Thursday to Wednesday.
inline constexpr std::int32_t kMaxHomeDayShift = 3;

// The day of a club's home matches, relative to each matchday: a weekday
// (that weekday within three days of the matchday's date, where exactly
// one of each lies), or a number of days from that date.
struct HomeDay {
    enum class Kind { kWeekday, kOffset };
    Kind kind = Kind::kOffset;
    // kWeekday: Qt's number, 1 (Monday) to 7 (Sunday); kOffset: -3 to +3.
    std::int32_t value = 0;
    friend bool operator==(const HomeDay&, const HomeDay&) = default;
};

// A club's ground or address, one line of text (kMaxNameLength units).
struct TeamGround {
    std::int32_t team = 0;
    std::string text;
    friend bool operator==(const TeamGround&, const TeamGround&) = default;
};

// A club's usual home kick-off: its day and local time.
struct HomeKickOff {
    std::int32_t team = 0;
    HomeDay day;
    QTime time;
    friend bool operator==(const HomeKickOff&, const HomeKickOff&) = default;
};

// Days from a matchday's date to the club's day: for a weekday, the one
// of -3 to +3 that lands on it (the Saturday before a Sunday is -1, the
// Monday after it +1).
std::int32_t DayShift(HomeDay day, QDate matchday);

// "sabato", "Lunedì", "lunedi" (any case, with or without the accent), or
// "-1", "+1", "0" up to three days either way.
std::optional<HomeDay> ParseHomeDay(std::string_view text);
// The same day written back: "lunedì", "sabato", "-1", "0", "+2".
std::string HomeDayText(HomeDay day);
// The name of Qt's weekday `day` (1, Monday, to 7): "lunedì".
std::string_view WeekdayName(std::int32_t day);
// The day as a reader sees it, in print and in the window: "sabato", "il
// giorno della giornata", "il giorno prima", "2 giorni dopo".
std::string HomeDayWords(HomeDay day);

// A ground as it is stored: trimmed, and not empty once trimmed (kNone
// with an empty text says so). Beyond a name's rules, no tab either.
TeamNameText CleanGroundText(std::string_view raw);

}  // namespace sferandi::season
