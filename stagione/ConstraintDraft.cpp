/*
 * Decides when a half-chosen row has become a constraint, and whether a constraint may stand in
 * its row. The table's model passes a completed draft, like an edit of an existing row, to
 * RowRefusal before it touches the season. The season itself is not changed here: the check runs
 * on a copy.
 */
#include "ConstraintDraft.h"

#include "Validate.h"

namespace sferandi::stagione {

using Kind = season::SeasonConstraint::Kind;

std::optional<season::SeasonConstraint> ConstraintDraft::complete() const {
    if (!team || (!value && !date)) {
        return std::nullopt;
    }
    season::SeasonConstraint constraint;
    constraint.kind = kind;
    constraint.team = *team;
    // A date wins over a number: the value is then 0, and the matchday is told by the date alone.
    constraint.value = date ? 0 : *value;
    constraint.date = date;
    return constraint;
}

bool NamesADay(Kind kind) { return kind == Kind::kAway || kind == Kind::kHome; }

QString RowRefusal(const season::SeasonSpec& asked, const season::SeasonConstraint& candidate,
                   std::size_t row) {
    const auto& constraints = asked.constraints;
    // The season's own rule, on the season with the row in place.
    season::SeasonSpec trial = asked;
    if (row < trial.constraints.size()) {
        trial.constraints[row] = candidate;
    } else {
        row = trial.constraints.size();
        trial.constraints.push_back(candidate);
    }
    // (Sharing a ground needs no dates.)
    const auto problem = season::ValidateConstraint(trial, row, std::nullopt);
    if (problem && problem->code == season::ProblemCode::kSameTeamTwice) {
        return QStringLiteral("Riga %1: una squadra non può avere il campo in comune con se "
                              "stessa; scegliete un'altra squadra.")
            .arg(row + 1);
    }
    // A shared ground reads the same whichever club comes first.
    const auto same = [&candidate](const season::SeasonConstraint& other) {
        // Teams 2 and 5 match teams 5 and 2: for this kind the value is a team position too.
        if (candidate.kind == Kind::kSharedGround && other.kind == Kind::kSharedGround) {
            return (other.team == candidate.team && other.value == candidate.value) ||
                   (other.team == candidate.value && other.value == candidate.team);
        }
        return other == candidate;
    };
    for (std::size_t other = 0; other < constraints.size(); ++other) {
        // The row itself is skipped, or an edit that changes nothing would be refused as its own
        // duplicate.
        if (other != row && same(constraints[other])) {
            return QStringLiteral("Riga %1: la riga %2 dice già lo stesso vincolo.")
                .arg(row + 1)
                .arg(other + 1);
        }
    }
    return {};
}

}  // namespace sferandi::stagione
