#pragma once

// Gives the teams their Berger numbers so that every constraint holds: the
// calendar stays the Berger table, only who holds which number changes.
// The table is read as published or with every venue swapped; when neither
// fits, from its last round to its first, again plain or swapped. Among the
// numberings that work on the first pair of readings that has any, the
// draw decides: the first team drawn gets the lowest number it can have,
// then the second, and so on; on a tie the earlier reading wins.

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "CalendarOptions.h"
#include "NumberingConstraints.h"

namespace sferandi {

// The search a run may spend, in the SAT solver's conflicts: the answer,
// or the lack of one, is then the same on any machine under any load. No
// set found comes near it: the hardest take a few thousand.
inline constexpr std::int64_t kNumberingConflicts = 100'000;

// A run still going by then gives up: a guard against a fault only, far
// beyond what the budget of conflicts takes.
inline constexpr std::chrono::milliseconds kNumberingDeadline{60'000};

struct NumberingLimits {
    std::int64_t conflicts = kNumberingConflicts;
    std::chrono::milliseconds guard = kNumberingDeadline;
    // Set from another thread, it ends the run as the guard does: a window
    // closing does not wait for a plan nobody will see.
    const std::atomic<bool>* stop = nullptr;
};

// Why a run has neither a numbering nor a conflict.
enum class Undecided {
    kNo,
    kSearchSpent,  // the budget of conflicts ran out: so it does on every run
    kGuardFired,   // the guard on the clock fired first, or the run was stopped
};

struct NumberingOutcome {
    // The numbering, when one meets every constraint.
    std::optional<BergerNumbering> numbering;
    // Otherwise, positions in the problem's constraints of a set that cannot
    // hold together and that no longer conflicts if any one is left out.
    std::vector<std::size_t> conflict;
    // Neither: the run stopped before an answer.
    Undecided undecided = Undecided::kNo;
    // The conflicts the run spent, of its budget.
    std::int64_t conflictsSpent = 0;
};

// Requires 2 <= teamCount <= kMaxTeams, teams, numbers and matchdays within
// the calendar, and a drawOrder that is empty or a permutation.
NumberingOutcome SolveNumbering(const NumberingProblem& problem, NumberingLimits limits = {});

}  // namespace sferandi
