#pragma once

// Shrinks a set of constraints that no reading of the table can meet to a
// minimal one: leaving out any constraint of the result lets some reading
// meet the rest.

#include <cstddef>
#include <span>
#include <vector>

#include "NumberingModel.h"

namespace sferandi {

// `conflict`, positions in the problem's order, is refused on every one of
// `readings`; on kUnsatisfiable it is left minimal. Tries leaving out each
// constraint in turn and keeps it out whenever every reading still refuses
// the rest. Each try gets a model of its own constraints only, whose
// implied clauses fit them.
Verdict ShrinkConflict(const NumberingProblem& problem, std::span<const TableReading> readings,
                       Deadline deadline, std::vector<std::size_t>& conflict);

}  // namespace sferandi
