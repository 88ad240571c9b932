#pragma once

// What the printed and text calendars add to a match line: the match's own
// day and time where the home club's kick-off moves it off its matchday's,
// written the same way in every format.

#include <optional>
#include <string>

#include "Season.h"

namespace sferandi::outputs {

// "sabato 16 ottobre, ore 15:30" for a match played the day before its
// matchday, "ore 18:00" for one played on the matchday's date at another
// time, the year added when it is not the matchday's ("venerdì 31
// dicembre 2027"); nothing when the match is played when its matchday is,
// or the season has no dates.
std::optional<std::string> MatchWhenNote(const season::Season& season,
                                         const season::Fixture& match);

}  // namespace sferandi::outputs
