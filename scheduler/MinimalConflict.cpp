#include "MinimalConflict.h"

#include <algorithm>
#include <numeric>

namespace sferandi {

namespace {

// Whether some reading meets the constraints at `kept`. When none does,
// `refused` gets the constraints (of `kept`) their refusals rested on.
Verdict AnyReadingMeets(const NumberingProblem& problem, std::span<const TableReading> readings,
                        Deadline deadline, const std::vector<std::size_t>& kept,
                        std::vector<std::size_t>& refused) {
    NumberingProblem fewer{problem.teamCount, problem.returnLeg, {}, {}};
    for (const std::size_t index : kept) {
        fewer.constraints.push_back(problem.constraints[index]);
    }
    std::vector<std::size_t> all(kept.size());
    std::iota(all.begin(), all.end(), std::size_t{0});
    refused.clear();
    for (const TableReading reading : readings) {
        NumberingModel model(fewer, reading, deadline);
        const Verdict verdict = model.Solve(all, {});
        if (verdict != Verdict::kUnsatisfiable) {
            return verdict;
        }
        for (const std::size_t position : model.Core()) {
            refused.push_back(kept[position]);
        }
    }
    std::ranges::sort(refused);
    refused.erase(std::unique(refused.begin(), refused.end()), refused.end());
    return Verdict::kUnsatisfiable;
}

}  // namespace

Verdict ShrinkConflict(const NumberingProblem& problem, std::span<const TableReading> readings,
                       Deadline deadline, std::vector<std::size_t>& conflict) {
    std::vector<std::size_t> refused;
    // conflict[0..i) are each needed: without any one of them, some
    // reading meets the rest.
    for (std::size_t i = 0; i < conflict.size();) {
        std::vector<std::size_t> without = conflict;
        without.erase(without.begin() + static_cast<std::ptrdiff_t>(i));
        const Verdict verdict = AnyReadingMeets(problem, readings, deadline, without, refused);
        if (verdict == Verdict::kOutOfTime) {
            return verdict;
        }
        if (verdict == Verdict::kUnsatisfiable) {
            // The refusals may rest on fewer still; the constraints found
            // needed so far are among them, since any set without one of
            // them is met.
            conflict = std::move(refused);
        } else {
            ++i;
        }
    }
    return Verdict::kUnsatisfiable;
}

}  // namespace sferandi
