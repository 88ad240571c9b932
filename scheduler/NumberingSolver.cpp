#include "NumberingSolver.h"

#include <algorithm>
#include <array>
#include <memory>
#include <numeric>

#include "FirstNumbering.h"
#include "MinimalConflict.h"
#include "NumberingModel.h"

namespace sferandi {

namespace {

// In order of preference, two by two: the draw decides within a pair, the
// second pair only counts when the first has no numbering at all.
constexpr std::array<std::array<TableReading, 2>, 2> kReadings = {{
    {{{false, false}, {true, false}}},
    {{{false, true}, {true, true}}},
}};

// The solver's core after a refusal is seldom minimal; solving again with
// only its constraints often names fewer, at the cost of one quick solve
// each, far less than the shrinking would spend on them.
std::vector<std::size_t> SmallerCore(NumberingModel& model) {
    std::vector<std::size_t> core = model.Core();
    for (std::size_t before = core.size() + 1; core.size() < before;) {
        before = core.size();
        if (model.Solve(core, {}) != Verdict::kUnsatisfiable) {
            break;  // the run stopped: the shrinking will say so
        }
        core = model.Core();
    }
    return core;
}

NumberingOutcome Stopped(Verdict verdict, const SearchBudget& budget) {
    NumberingOutcome outcome;
    outcome.undecided =
        verdict == Verdict::kOutOfTime ? Undecided::kGuardFired : Undecided::kSearchSpent;
    outcome.conflictsSpent = budget.Used();
    return outcome;
}

}  // namespace

NumberingOutcome SolveNumbering(const NumberingProblem& problem, NumberingLimits limits) {
    SearchBudget budget(limits.conflicts, std::chrono::steady_clock::now() + limits.guard,
                        limits.stop);
    std::vector<std::int32_t> order = problem.drawOrder;
    if (order.empty()) {
        order.resize(static_cast<std::size_t>(problem.teamCount));
        std::iota(order.begin(), order.end(), 0);
    }
    std::vector<std::size_t> all(problem.constraints.size());
    std::iota(all.begin(), all.end(), std::size_t{0});

    std::vector<std::unique_ptr<NumberingModel>> models;
    std::vector<std::size_t> refused;  // every reading's core, merged
    for (const auto& pair : kReadings) {
        std::vector<std::int32_t> best;
        TableReading bestReading;
        for (const TableReading reading : pair) {
            NumberingModel& model =
                *models.emplace_back(std::make_unique<NumberingModel>(problem, reading, budget));
            DrawnNumbers drawn = FirstInDrawOrder(model, all, order, best);
            if (RunStopped(drawn.verdict)) {
                return Stopped(drawn.verdict, budget);
            }
            if (drawn.verdict == Verdict::kSatisfiable) {
                best = std::move(drawn.numbers);
                bestReading = reading;
            } else if (best.empty()) {
                const std::vector<std::size_t> core = SmallerCore(model);
                refused.insert(refused.end(), core.begin(), core.end());
            }
        }
        if (!best.empty()) {
            BergerNumbering numbering;
            numbering.venuesSwapped = bestReading.venuesSwapped;
            numbering.roundsReversed = bestReading.roundsReversed;
            numbering.teamOfNumber.resize(order.size());
            for (std::size_t i = 0; i < order.size(); ++i) {
                numbering.teamOfNumber[static_cast<std::size_t>(best[i] - 1)] = order[i];
            }
            NumberingOutcome outcome;
            outcome.numbering = std::move(numbering);
            outcome.conflictsSpent = budget.Used();
            return outcome;
        }
    }

    std::ranges::sort(refused);
    refused.erase(std::unique(refused.begin(), refused.end()), refused.end());
    std::vector<NumberingModel*> readings;
    for (const auto& model : models) {
        readings.push_back(model.get());
    }
    if (const Verdict verdict = ShrinkConflict(problem, readings, budget, refused);
        RunStopped(verdict)) {
        return Stopped(verdict, budget);
    }
    NumberingOutcome outcome;
    outcome.conflict = std::move(refused);
    outcome.conflictsSpent = budget.Used();
    return outcome;
}

}  // namespace sferandi
