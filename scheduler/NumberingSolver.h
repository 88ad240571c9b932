#pragma once

// Gives the teams their Berger numbers so that every constraint holds: the
// calendar stays the Berger table, only who holds which number changes.
// The table is read as published or with every venue swapped; when neither
// fits, from its last round to its first, again plain or swapped. Among the
// numberings that work on the first pair of readings that has any, the
// draw decides: the first team drawn gets the lowest number it can have,
// then the second, and so on; on a tie the earlier reading wins.

#include <chrono>
#include <cstddef>
#include <optional>
#include <vector>

#include "CalendarOptions.h"
#include "NumberingConstraints.h"

namespace sferandi {

// A run that has not decided by then gives up: for safety only, no
// realistic set of constraints comes near it.
inline constexpr std::chrono::milliseconds kNumberingDeadline{5000};

struct NumberingOutcome {
    // The numbering, when one meets every constraint.
    std::optional<BergerNumbering> numbering;
    // Otherwise, positions in the problem's constraints of a set that cannot
    // hold together and that no longer conflicts if any one is left out.
    std::vector<std::size_t> conflict;
    // Neither: the time allowed ran out before an answer.
    bool timedOut = false;
};

// Requires 2 <= teamCount <= kMaxTeams, teams, numbers and matchdays within
// the calendar, and a drawOrder that is empty or a permutation.
NumberingOutcome SolveNumbering(const NumberingProblem& problem,
                                std::chrono::milliseconds timeAllowed = kNumberingDeadline);

}  // namespace sferandi
