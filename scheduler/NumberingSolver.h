#pragma once

// Gives the teams their Berger numbers so that every constraint holds: the
// calendar stays the Berger table (possibly with every venue swapped), only
// who holds which number changes. Among the numberings that work, the draw
// decides: the first team drawn gets the lowest number it can have, then
// the second, and so on.

#include <cstddef>
#include <optional>
#include <vector>

#include "CalendarOptions.h"
#include "NumberingConstraints.h"

namespace sferandi {

struct NumberingOutcome {
    // The numbering, when one meets every constraint.
    std::optional<BergerNumbering> numbering;
    // Otherwise, positions in the problem's constraints of a set that cannot
    // hold together and that no longer conflicts if any one is left out.
    std::vector<std::size_t> conflict;
};

// Requires 2 <= teamCount <= kMaxTeams, teams, numbers and matchdays within
// the calendar, and a drawOrder that is empty or a permutation.
NumberingOutcome SolveNumbering(const NumberingProblem& problem);

}  // namespace sferandi
