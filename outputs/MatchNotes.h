#pragma once

// What the printed and text calendars add to a match line: the match's own
// day and time where the home club's kick-off moves it off its matchday's,
// and, once the published calendar changes, its state, written the same way
// in every format.

#include <optional>
#include <string>
#include <string_view>

#include "Season.h"

namespace sferandi::outputs {

// The words of a changed match's state, in every format.
inline constexpr std::string_view kPostponedNote = "rinviata, da recuperare";
inline constexpr std::string_view kCancelledNote = "annullata";
inline constexpr std::string_view kMovedFromNote = "spostata da ";
// The first word of a calendar event's summary, for a reader that ignores
// the event's status.
inline constexpr std::string_view kPostponedTitle = "RINVIATA";
inline constexpr std::string_view kCancelledTitle = "ANNULLATA";

// One word for a match's state in a column or a key: "spostata",
// "rinviata", "annullata", and nothing for a match as planned.
std::string_view StateWord(season::FixtureState state);

// "sabato 16 ottobre, ore 15:30" for a match played the day before its
// matchday, "ore 18:00" for one played on the matchday's date at another
// time, the year added when it is not the matchday's ("venerdì 31
// dicembre 2027"); nothing when the match is played when its matchday is,
// or the season has no dates.
std::optional<std::string> MatchWhenNote(const season::Season& season,
                                         const season::Fixture& match);

// The same, with what a change made of the match: "rinviata, da
// recuperare", "annullata", or its new day and "spostata da domenica 17
// gennaio, ore 15:00". A match as planned has MatchWhenNote's note.
std::optional<std::string> MatchNote(const season::Season& season, const season::Fixture& match);

}  // namespace sferandi::outputs
