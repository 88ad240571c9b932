#pragma once

// Shrinks a set of constraints that no reading of the table can meet to a
// minimal one: leaving out any constraint of the result lets some reading
// meet the rest.

#include <cstddef>
#include <span>
#include <vector>

#include "NumberingModel.h"

namespace sferandi {

// `conflict`, in the problem's order, is refused by every model; on
// kUnsatisfiable it is left minimal. Tries leaving out each constraint in
// turn and keeps it out whenever every model still refuses the rest.
Verdict ShrinkConflict(std::span<NumberingModel* const> models,
                       std::vector<std::size_t>& conflict);

}  // namespace sferandi
