#pragma once

// Shrinks a set of constraints that no reading of the table can meet to a
// minimal one: leaving out any constraint of the result lets some reading
// meet the rest.

#include <cstddef>
#include <span>
#include <vector>

#include "NumberingModel.h"

namespace sferandi {

// `conflict`, positions in the problem's order, is refused by every one of
// `models`, one per reading of the table; on kUnsatisfiable it is left
// minimal. Tries leaving out each constraint in turn and keeps it out
// whenever every reading still refuses the rest. Each try goes to the
// reading's model first, briefly; a try it cannot settle quickly gets a
// model of its own constraints only, whose implied clauses fit them.
Verdict ShrinkConflict(const NumberingProblem& problem, std::span<NumberingModel* const> models,
                       SearchBudget& budget, std::vector<std::size_t>& conflict);

}  // namespace sferandi
