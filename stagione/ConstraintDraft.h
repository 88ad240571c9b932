#pragma once

// A row of the constraints table not yet in the season: its kind is
// chosen, its team and value still to be. It changes nothing until both are
// chosen; then it becomes a constraint, unless the row is refused.

#include <QString>
#include <cstddef>
#include <optional>

#include "AskedSeason.h"

namespace sferandi::stagione {

struct ConstraintDraft {
    season::SeasonConstraint::Kind kind = season::SeasonConstraint::Kind::kNumber;
    std::optional<std::int32_t> team;
    // The other team, the number or the matchday, as in SeasonConstraint;
    // a day may be a date instead.
    std::optional<std::int32_t> value;
    std::optional<QDate> date;

    // The constraint, once the team and value are chosen.
    std::optional<season::SeasonConstraint> complete() const;
};

// Whether `kind` names a matchday (a day away or at home).
bool NamesADay(season::SeasonConstraint::Kind kind);

// Why `candidate` cannot stand at row `row` of the constraints (a row past
// the last one for a new row), or nothing: a club that shares a ground
// with itself, a row another row already says.
QString RowRefusal(const season::SeasonSpec& asked, const season::SeasonConstraint& candidate,
                   std::size_t row);

}  // namespace sferandi::stagione
