#pragma once

// The Italian words for what is wrong with a season: the problems Validate
// finds, the values a front end could not read, and a set of constraints
// that cannot hold together. One sentence each, without the program's name.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "TeamNames.h"
#include "Validate.h"

namespace sferandi::season {

// Whether a piece of text can be shown between quotes: one line of UTF-8.
bool Quotable(std::string_view text);
// `before` and the text in double quotes, its control characters escaped,
// or nothing when it cannot be shown: Quoted("x") is ` "x"`,
// Quoted("x", ": ") is `: "x"`.
std::string Quoted(std::string_view text, std::string_view before = " ");

// How a constraint is named in the messages: as the driver's option with
// the value the user typed, or, for a constraint that comes from a season
// file, as that option with the team's place in the list ("#3").
std::string ConstraintLabel(const SeasonSpec& asked, std::size_t index);

// The sentence for one problem of `SeasonSpec`. `labels` names the constraints
// (ConstraintLabel for those it leaves out).
std::string ProblemMessage(const Problem& problem, const SeasonSpec& asked,
                           std::span<const std::string> labels = {});

// How the messages name the championship's name, wherever it comes from.
inline constexpr std::string_view kChampionshipNameSubject = "Il nome del campionato";

// `origin` ("L'argomento 3", "La squadra 2", kChampionshipNameSubject) and
// what keeps it from being a name.
std::string NameFaultMessage(TextFault fault, std::string_view origin);

// What keeps a club's ground from being stored ("supera i 255 caratteri
// ammessi", "contiene un carattere di controllo"), for a sentence that
// names the club; see CleanGroundText.
std::string GroundFaultText(std::string_view ground);
// The first day on which homeKickOffs[index] does not exist, as a sentence
// without its closing stop, so that each front end may add where to fix it.
std::string HomeKickOffMissingText(const SeasonSpec& asked, std::size_t index);

// A value that could not be read, as it was written.
std::string InvalidValueMessage(Field field, std::string_view written);

// "In --numero "A=50" il numero deve essere da 1 a 20.", and the other
// sentences about one constraint's value.
std::string NumberRangeMessage(std::string_view label, std::int32_t teamCount);
std::string MatchdayRangeMessage(std::string_view label, std::int32_t matchdayCount);
std::string UnknownTeamNumberMessage(std::string_view label, std::string_view reference,
                                     std::int32_t teamCount);

// The constraints, named by their labels, of a set that cannot hold
// together.
std::string ConflictMessage(std::span<const std::size_t> conflict, const SeasonSpec& asked,
                            std::span<const std::string> labels = {});

// The draw and constraints could not be decided within the solver's
// budget of search: every constraint is named, or the draw alone.
std::string UndecidedMessage(const SeasonSpec& asked, std::span<const std::string> labels = {});

// The same, when the guard on the clock, `milliseconds`, fired first: a
// fault, which the message says.
std::string GuardFiredMessage(std::int64_t milliseconds, const SeasonSpec& asked,
                              std::span<const std::string> labels = {});

// A calendar of the classic method that stops at matchday `failedDay` of
// `matchdayCount`, and the method that completes every count.
std::string IncompleteCalendarMessage(std::int32_t failedDay, std::int32_t matchdayCount);

}  // namespace sferandi::season
