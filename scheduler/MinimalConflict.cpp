#include "MinimalConflict.h"

#include <algorithm>
#include <numeric>

namespace sferandi {

namespace {

// A try the whole problem's model has not settled after this many
// conflicts is given to a model of its own: a millisecond or two of
// search. A try that needs more on the whole model seldom settles there
// soon, and the own model's counters fit its constraints.
constexpr int kQuickConflicts = 50;

// After this many tries in a row that the whole problem's model of a
// reading could not settle quickly, the next ones on that reading go
// straight to models of their own: the later tries are much like them.
constexpr int kSlowTriesBeforeSkipping = 2;

// One reading, and how many tries in a row its model has not settled.
struct Reading {
    NumberingModel* model;
    int slowTries = 0;
};

// The reading's verdict on the constraints at `kept`, and on a refusal the
// constraints of `kept` it rested on, added to `refused`.
Verdict ReadingMeets(const NumberingProblem& problem, Reading& reading, SearchBudget& budget,
                     const std::vector<std::size_t>& kept, std::vector<std::size_t>& refused) {
    NumberingModel& model = *reading.model;
    Verdict verdict = Verdict::kOverBudget;
    if (reading.slowTries < kSlowTriesBeforeSkipping) {
        verdict = model.Solve(kept, {}, nullptr, kQuickConflicts);
        if (verdict == Verdict::kUnsatisfiable) {
            refused.insert(refused.end(), model.Core().begin(), model.Core().end());
        }
        if (verdict != Verdict::kOverBudget) {
            reading.slowTries = 0;
            return verdict;
        }
        ++reading.slowTries;
    }
    NumberingProblem fewer{problem.teamCount, problem.returnLeg, {}, {}};
    for (const std::size_t index : kept) {
        fewer.constraints.push_back(problem.constraints[index]);
    }
    std::vector<std::size_t> all(kept.size());
    std::iota(all.begin(), all.end(), std::size_t{0});
    NumberingModel own(fewer, model.Reading(), budget);
    own.Strengthen();
    verdict = own.Solve(all, {});
    if (verdict == Verdict::kUnsatisfiable) {
        for (const std::size_t position : own.Core()) {
            refused.push_back(kept[position]);
        }
    }
    return verdict;
}

}  // namespace

Verdict ShrinkConflict(const NumberingProblem& problem, std::span<NumberingModel* const> models,
                       SearchBudget& budget, std::vector<std::size_t>& conflict) {
    std::vector<Reading> readings;
    for (NumberingModel* model : models) {
        readings.push_back({model});
    }
    // conflict[0..i) are each needed: without any one of them, some
    // reading meets the rest.
    for (std::size_t i = 0; i < conflict.size();) {
        std::vector<std::size_t> without = conflict;
        without.erase(without.begin() + static_cast<std::ptrdiff_t>(i));
        std::vector<std::size_t> refused;
        Verdict verdict = Verdict::kUnsatisfiable;
        for (Reading& reading : readings) {
            verdict = ReadingMeets(problem, reading, budget, without, refused);
            if (verdict != Verdict::kUnsatisfiable) {
                break;
            }
        }
        if (RunStopped(verdict)) {
            return verdict;
        }
        if (verdict == Verdict::kUnsatisfiable) {
            // The refusals may rest on fewer still; the constraints found
            // needed so far are among them, since any set without one of
            // them is met.
            std::ranges::sort(refused);
            refused.erase(std::unique(refused.begin(), refused.end()), refused.end());
            conflict = std::move(refused);
        } else {
            ++i;
        }
    }
    return Verdict::kUnsatisfiable;
}

}  // namespace sferandi
