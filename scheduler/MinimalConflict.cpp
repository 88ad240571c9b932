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

// A try the kept model of a conflict has not settled after this many
// conflicts gets a model of its own: on a few sets of packed pairs, the
// kept model's counters, made for more constraints, let a refusal take
// thousands of conflicts where the try's own model takes a few hundred.
constexpr int kKeptModelConflicts = 200;

// One reading, how many tries in a row its model has not settled, and
// the model of the constraints of a conflict found on the way, which can
// answer every later try: each one leaves out constraints of it.
struct Reading {
    NumberingModel* model;
    int slowTries = 0;
    std::unique_ptr<NumberingModel> own;
    std::vector<std::size_t> ownConstraints;  // positions in the problem
};

std::unique_ptr<NumberingModel> MakeOwnModel(const NumberingProblem& problem,
                                             const std::vector<std::size_t>& kept,
                                             TableReading reading, SearchBudget& budget) {
    NumberingProblem fewer{problem.teamCount, problem.returnLeg, {}, {}};
    for (const std::size_t index : kept) {
        fewer.constraints.push_back(problem.constraints[index]);
    }
    auto own = std::make_unique<NumberingModel>(fewer, reading, budget);
    own->Strengthen();
    return own;
}

// The verdict of the reading's own model on `kept`, a subset of its
// constraints, within `conflictBudget` (-1: no bound of its own).
Verdict OwnModelMeets(Reading& reading, const std::vector<std::size_t>& kept,
                      std::vector<std::size_t>& refused, int conflictBudget) {
    const std::vector<std::size_t>& own = reading.ownConstraints;
    std::vector<std::size_t> active;
    for (const std::size_t index : kept) {
        active.push_back(static_cast<std::size_t>(std::ranges::lower_bound(own, index) - own.begin()));
    }
    const Verdict verdict = reading.own->Solve(active, {}, nullptr, conflictBudget);
    if (verdict == Verdict::kUnsatisfiable) {
        for (const std::size_t position : reading.own->Core()) {
            refused.push_back(own[position]);
        }
    }
    return verdict;
}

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
    // The kept model first, briefly: most tries it settles at once. A try
    // it cannot gets a model of its own constraints, whose counters fit
    // them, and which, should it refuse them, holds every later try too.
    if (reading.own && std::ranges::includes(reading.ownConstraints, kept)) {
        verdict = OwnModelMeets(reading, kept, refused, kKeptModelConflicts);
        if (verdict != Verdict::kOverBudget) {
            return verdict;
        }
    }
    Reading fresh{nullptr, 0, MakeOwnModel(problem, kept, model.Reading(), budget), kept};
    verdict = OwnModelMeets(fresh, kept, refused, -1);
    if (!reading.own || verdict == Verdict::kUnsatisfiable) {
        reading.own = std::move(fresh.own);
        reading.ownConstraints = kept;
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
