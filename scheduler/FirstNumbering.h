#pragma once

// The numbering the draw prefers on one reading of the table: the first
// team drawn takes the lowest number it can have while the constraints can
// still all hold, then the second team, and so on. Each team's number is
// pushed down by asking the model for a lower one until it has none.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "NumberingModel.h"

namespace sferandi {

struct DrawnNumbers {
    Verdict verdict = Verdict::kUnsatisfiable;
    // On kSatisfiable: numbers[i] is the number of the i-th team drawn.
    std::vector<std::int32_t> numbers;
};

// With the constraints at `active` in force, `order` a permutation of the
// teams. `rival`, when not empty, holds the numbers an earlier reading gave
// in the same order: then only a numbering strictly before it in draw order
// counts, and anything else, a tie included, is kUnsatisfiable.
DrawnNumbers FirstInDrawOrder(NumberingModel& model, std::span<const std::size_t> active,
                              std::span<const std::int32_t> order,
                              std::span<const std::int32_t> rival);

}  // namespace sferandi
