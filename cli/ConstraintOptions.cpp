/*
 * Turns the options for the draw and the league's constraints into season constraints, in two
 * stages that share command.constraints. While arguments are being read, the Add functions go
 * through AddEntry, which only splits the value and stores both halves as text. Later
 * ResolveConstraints walks the stored entries in the order given, turns the team half into an
 * index, lets ReadOther interpret the second half by kind, and has the season library check each
 * constraint as soon as it is appended. The first failure at either stage ends the work and comes
 * back as a usage error.
 */
#include "ConstraintOptions.h"

#include <algorithm>

#include "DriverOptions.h"
#include "ProblemMessages.h"
#include "SeasonMessages.h"
#include "TeamNames.h"
#include "TeamReference.h"
#include "Validate.h"
#include "ValueText.h"

namespace sferandi::cli {

namespace {

using Kind = NumberingConstraint::Kind;
using Entry = ConstraintRequest::Entry;

constexpr std::string_view kTeamHint =
    " Per i nomi che contengono \",\", \":\" o \"=\" usare #K, la K-esima squadra dell'elenco.";

std::string Describe(const Entry& entry) { return entry.option + season::Quoted(entry.value); }

// Digits, perhaps after a minus sign, however many.
bool IsWholeNumber(std::string_view text) {
    // Only one leading minus is dropped, so "-12" passes, while "-", "--1" and the empty text
    // don't. A date such as "2027-01-10" fails on its inner dashes, which lets ReadOther tell it
    // from a number.
    if (text.starts_with('-')) text.remove_prefix(1);
    return !text.empty() && std::all_of(text.begin(), text.end(),
                                        [](char c) { return c >= '0' && c <= '9'; });
}

// Splits the value at `separator` (its last one, or its only one) into a
// team and what follows.
std::optional<DriverInputError> AddEntry(Kind kind, std::string_view option,
                                         std::optional<std::string_view> value, char separator,
                                         bool onlyOne, std::string_view form,
                                         DriverCommand& command) {
    // Splitting at the last separator lets a team name contain it: "A=B=3" gives team "A=B" and
    // other "3". With onlyOne both halves are team references, so in "A,B,C" nothing tells which
    // comma divides them, and the value is refused with the hint about #K. `value` is read
    // unchecked, so callers must come from option rows that require one.
    const std::size_t at = value->rfind(separator);
    if (at == std::string_view::npos || (onlyOne && value->find(separator) != at)) {
        return UsageError("L'opzione " + std::string(option) + " vuole " + std::string(form) +
                          "." + std::string(onlyOne ? kTeamHint : ""));
    }
    // Either half may be empty here: "=3" is stored with an empty team, and judging it is left to
    // the resolving stage.
    command.constraints.entries.push_back(
        Entry{kind, std::string(option), std::string(*value), std::string(value->substr(0, at)),
              std::string(value->substr(at + 1))});
    return std::nullopt;
}

// Serves both halves of an entry. An empty result means that `error` holds the reason, prefixed by
// the option and its value.
std::optional<std::int32_t> ResolveTeam(const Entry& entry, std::string_view reference,
                                        const std::vector<std::string>& names,
                                        std::optional<DriverInputError>& error) {
    return ResolveTeamReference(Describe(entry), reference, names, error);
}

// What follows the team: a number, a team, or a matchday given by number
// or by date. Ranges are the season's to check.
std::optional<DriverInputError> ReadOther(const Entry& entry, const season::SeasonSpec& asked,
                                          season::SeasonConstraint& constraint) {
    const auto teamCount = static_cast<std::int32_t>(asked.teams.size());
    switch (entry.kind) {
        case Kind::kNumber: {
            const auto number = season::ParseInteger(entry.other);
            if (!number) {
                return UsageError(NumberRangeMessage(Describe(entry), teamCount));
            }
            // The value field changes meaning with the kind: a number here, a team index for a
            // shared ground, a matchday for the away and home kinds.
            constraint.value = *number;
            return std::nullopt;
        }
        case Kind::kSharedGround: {
            std::optional<DriverInputError> error;
            const auto other = ResolveTeam(entry, entry.other, asked.teams, error);
            if (!other) {
                return error;
            }
            constraint.value = *other;
            return std::nullopt;
        }
        case Kind::kAway:
        case Kind::kHome:
            break;
    }
    // The number is tried before the date. Exactly one of the two fields is filled: "5" sets value
    // to 5 and leaves date empty, while a date leaves value at the 0 it was created with.
    if (const auto day = season::ParseInteger(entry.other)) {
        constraint.value = *day;
        return std::nullopt;
    }
    // Without this step a string of digits too long for ParseInteger would fall through to the
    // date check and be refused for its form instead of its range.
    if (IsWholeNumber(entry.other)) {
        // Too large even to be read: out of range all the same.
        return UsageError(MatchdayRangeMessage(Describe(entry), season::MatchdayCount(asked)));
    }
    constraint.date = season::ParseIsoDate(entry.other);
    if (!constraint.date) {
        return UsageError("In " + Describe(entry) +
                          " la giornata deve essere un numero o una data AAAA-MM-GG.");
    }
    return std::nullopt;
}

}  // namespace

std::optional<DriverInputError> SetDraw(std::optional<std::string_view> value,
                                        DriverCommand& command) {
    // When the option is repeated the last one wins: a later bare --sorteggio clears the seed set
    // by an earlier --sorteggio=42.
    command.constraints.draw = true;
    if (!value) {
        command.constraints.seed.reset();
        return std::nullopt;
    }
    command.constraints.seed = season::ParseWholeNumber64(*value);
    if (!command.constraints.seed) {
        return UsageError(InvalidValueMessage(season::Field::kDraw, *value));
    }
    return std::nullopt;
}

std::optional<DriverInputError> AddFixedNumber(std::optional<std::string_view> value,
                                               DriverCommand& command) {
    return AddEntry(Kind::kNumber, "--numero", value, '=', false, "SQUADRA=NUMERO", command);
}

std::optional<DriverInputError> AddSharedGround(std::optional<std::string_view> value,
                                                DriverCommand& command) {
    return AddEntry(Kind::kSharedGround, "--stesso-campo", value, ',', true,
                    "due squadre separate da una virgola, SQUADRA1,SQUADRA2", command);
}

std::optional<DriverInputError> AddDayAway(std::optional<std::string_view> value,
                                           DriverCommand& command) {
    return AddEntry(Kind::kAway, "--in-trasferta", value, ':', false, "SQUADRA:GIORNATA",
                    command);
}

std::optional<DriverInputError> AddDayHome(std::optional<std::string_view> value,
                                           DriverCommand& command) {
    return AddEntry(Kind::kHome, "--in-casa", value, ':', false, "SQUADRA:GIORNATA", command);
}

std::optional<DriverInputError> ResolveConstraints(const std::vector<Entry>& entries,
                                                   season::SeasonSpec& asked,
                                                   std::vector<std::string>& labels) {
    // The dates follow from the schedule options alone, given before.
    const std::optional<season::SeasonDates> dates = season::ScheduleDates(asked);
    // Stops at the first bad entry; constraints and labels appended before it stay in `asked` and
    // `labels`.
    for (const Entry& entry : entries) {
        std::optional<DriverInputError> error;
        const auto team = ResolveTeam(entry, entry.team, asked.teams, error);
        if (!team) {
            return error;
        }
        season::SeasonConstraint constraint{entry.kind, *team, 0, std::nullopt};
        if (auto otherError = ReadOther(entry, asked, constraint)) {
            return otherError;
        }
        // The constraint must be in place before the check, because ValidateConstraint finds it by
        // its index in `asked`. It is thus checked with the earlier ones present and the later
        // ones not yet added. The label is appended in the same step, so that the two lists stay
        // aligned if they started at equal length.
        asked.constraints.push_back(constraint);
        labels.push_back(Describe(entry));
        const std::size_t index = asked.constraints.size() - 1;
        if (const auto problem = season::ValidateConstraint(asked, index, dates)) {
            return UsageError(ProblemMessage(*problem, asked, labels));
        }
    }
    return std::nullopt;
}

}  // namespace sferandi::cli
