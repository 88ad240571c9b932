#pragma once

// The driver's sentences for what is wrong with a season: the problems
// Validate finds, the values it could not read, and a set of constraints
// that cannot hold together, each naming the option that gives the value.
// One sentence each, without the program's name.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "AskedSeason.h"
#include "Validate.h"

namespace sferandi::cli {

// How a constraint is named in the messages: as the driver's option with
// the value the user typed, or, for a constraint that comes from a season
// file, as that option with the team's place in the list ("#3").
std::string ConstraintLabel(const season::SeasonSpec& asked, std::size_t index);

// The sentence for one problem of `asked`. `labels` names the constraints
// (ConstraintLabel for those it leaves out).
std::string ProblemMessage(const season::Problem& problem, const season::SeasonSpec& asked,
                           std::span<const std::string> labels = {});

// A value that could not be read, as it was written.
std::string InvalidValueMessage(season::Field field, std::string_view written);

// "In --numero "A=50" il numero deve essere da 1 a 20.", and the other
// sentences about one constraint's value.
std::string NumberRangeMessage(std::string_view label, std::int32_t teamCount);
std::string MatchdayRangeMessage(std::string_view label, std::int32_t matchdayCount);
std::string UnknownTeamNumberMessage(std::string_view label, std::string_view reference,
                                     std::int32_t teamCount);

// The constraints, named by their labels, of a set that cannot hold
// together.
std::string ConflictMessage(std::span<const std::size_t> conflict, const season::SeasonSpec& asked,
                            std::span<const std::string> labels = {});

// The draw and constraints could not be decided within the solver's
// budget of search: every constraint is named, or the draw alone.
std::string UndecidedMessage(const season::SeasonSpec& asked, std::span<const std::string> labels = {});

// The same, when the guard on the clock, `milliseconds`, fired first: a
// fault, which the message says.
std::string GuardFiredMessage(std::int64_t milliseconds, const season::SeasonSpec& asked,
                              std::span<const std::string> labels = {});

// A calendar of the classic method that stops at matchday `failedDay` of
// `matchdayCount`, and the method that completes every count.
std::string IncompleteCalendarMessage(std::int32_t failedDay, std::int32_t matchdayCount);

}  // namespace sferandi::cli
