#pragma once

// The window's own words for what keeps a season from being planned. The
// season library words them for the command line (naming its options); the
// window names its fields and the rows of its tables instead.

#include <QString>
#include <cstddef>
#include <span>

#include "AskedSeason.h"
#include "Validate.h"

namespace sferandi::stagione {

QString ProblemText(const season::Problem& problem, const season::SeasonSpec& asked);

// The sentence under the constraints table for a set that cannot hold,
// saying what each of its rows asks.
QString ConflictText(const season::SeasonSpec& asked, std::span<const std::size_t> conflict);

// What a constraint asks, in words: "Ancona in casa alla giornata 1".
QString ConstraintRuleText(const season::SeasonSpec& asked,
                           const season::SeasonConstraint& constraint);

// "1, 4 e 7": row numbers counted from 1, in Italian list form.
QString RowList(std::span<const std::size_t> rows);

}  // namespace sferandi::stagione
