#include "MinimalConflict.h"

namespace sferandi {

Verdict ShrinkConflict(std::span<NumberingModel* const> models,
                       std::vector<std::size_t>& conflict) {
    for (std::size_t i = 0; i < conflict.size();) {
        std::vector<std::size_t> without = conflict;
        without.erase(without.begin() + static_cast<std::ptrdiff_t>(i));
        bool refused = true;
        for (NumberingModel* model : models) {
            const Verdict verdict = model->Solve(without, {});
            if (verdict == Verdict::kOutOfTime) {
                return verdict;
            }
            if (verdict == Verdict::kSatisfiable) {
                refused = false;
                break;
            }
        }
        if (refused) {
            conflict = std::move(without);
        } else {
            ++i;
        }
    }
    return Verdict::kUnsatisfiable;
}

}  // namespace sferandi
