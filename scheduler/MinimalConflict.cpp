#include "MinimalConflict.h"

#include <algorithm>
#include <memory>

namespace sferandi {

namespace {

// A try the whole problem's model has not settled after this many
// conflicts is given to a model of the conflict's constraints only: a
// millisecond or two of search. A try that needs more on the whole model
// seldom settles there soon, and the smaller model's counters fit its
// constraints.
constexpr int kQuickConflicts = 50;

// After this many tries in a row that the whole problem's model of a
// reading could not settle quickly, the next ones on that reading go
// straight to models of their own: the later tries are much like them.
constexpr int kSlowTriesBeforeSkipping = 2;

// One reading, how many tries in a row its model has not settled, and
// the model of the constraints of a conflict found on the way, which
// answers every later try: each one leaves out constraints of it.
struct Reading {
    NumberingModel* model;
    int slowTries = 0;
    std::unique_ptr<NumberingModel> own;
    std::vector<std::size_t> ownConstraints;  // positions in the problem
};

// The reading's verdict on the constraints at `kept`, and on a refusal the
// constraints of `kept` it rested on, added to `refused`. `pool`, sorted,
// holds `kept` and is what a new model of the conflict is made of.
Verdict ReadingMeets(const NumberingProblem& problem, Reading& reading, SearchBudget& budget,
                     const std::vector<std::size_t>& pool, const std::vector<std::size_t>& kept,
                     std::vector<std::size_t>& refused) {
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
    if (!reading.own || !std::ranges::includes(reading.ownConstraints, kept)) {
        NumberingProblem fewer{problem.teamCount, problem.returnLeg, {}, {}};
        for (const std::size_t index : pool) {
            fewer.constraints.push_back(problem.constraints[index]);
        }
        reading.own = std::make_unique<NumberingModel>(fewer, model.Reading(), budget);
        reading.own->Strengthen();
        reading.ownConstraints = pool;
    }
    const std::vector<std::size_t>& own = reading.ownConstraints;
    std::vector<std::size_t> active;
    for (const std::size_t index : kept) {
        active.push_back(static_cast<std::size_t>(std::ranges::lower_bound(own, index) - own.begin()));
    }
    verdict = reading.own->Solve(active, {});
    if (verdict == Verdict::kUnsatisfiable) {
        for (const std::size_t position : reading.own->Core()) {
            refused.push_back(own[position]);
        }
    }
    return verdict;
}

}  // namespace

Verdict ShrinkConflict(const NumberingProblem& problem, std::span<NumberingModel* const> models,
                       SearchBudget& budget, std::vector<std::size_t>& conflict) {
    std::vector<Reading> readings;
    for (NumberingModel* model : models) {
        readings.push_back({model, 0, nullptr, {}});
    }
    // conflict[0..i) are each needed: without any one of them, some
    // reading meets the rest.
    for (std::size_t i = 0; i < conflict.size();) {
        std::vector<std::size_t> without = conflict;
        without.erase(without.begin() + static_cast<std::ptrdiff_t>(i));
        std::vector<std::size_t> refused;
        Verdict verdict = Verdict::kUnsatisfiable;
        for (Reading& reading : readings) {
            verdict = ReadingMeets(problem, reading, budget, conflict, without, refused);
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
