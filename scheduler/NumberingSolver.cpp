#include "NumberingSolver.h"

#include <algorithm>
#include <array>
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

NumberingOutcome OutOfTime() {
    NumberingOutcome outcome;
    outcome.timedOut = true;
    return outcome;
}

}  // namespace

NumberingOutcome SolveNumbering(const NumberingProblem& problem,
                                std::chrono::milliseconds timeAllowed) {
    const Deadline deadline = std::chrono::steady_clock::now() + timeAllowed;
    std::vector<std::int32_t> order = problem.drawOrder;
    if (order.empty()) {
        order.resize(static_cast<std::size_t>(problem.teamCount));
        std::iota(order.begin(), order.end(), 0);
    }
    std::vector<std::size_t> all(problem.constraints.size());
    std::iota(all.begin(), all.end(), std::size_t{0});

    std::vector<std::size_t> refused;  // every reading's core, merged
    for (const auto& pair : kReadings) {
        std::vector<std::int32_t> best;
        TableReading bestReading;
        for (const TableReading reading : pair) {
            NumberingModel model(problem, reading, deadline);
            DrawnNumbers drawn = FirstInDrawOrder(model, all, order, best);
            if (drawn.verdict == Verdict::kOutOfTime) {
                return OutOfTime();
            }
            if (drawn.verdict == Verdict::kSatisfiable) {
                best = std::move(drawn.numbers);
                bestReading = reading;
            } else if (best.empty()) {
                refused.insert(refused.end(), model.Core().begin(), model.Core().end());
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
            return outcome;
        }
    }

    std::ranges::sort(refused);
    refused.erase(std::unique(refused.begin(), refused.end()), refused.end());
    std::vector<TableReading> readings;
    for (const auto& pair : kReadings) {
        readings.insert(readings.end(), pair.begin(), pair.end());
    }
    if (ShrinkConflict(problem, readings, deadline, refused) == Verdict::kOutOfTime) {
        return OutOfTime();
    }
    NumberingOutcome outcome;
    outcome.conflict = std::move(refused);
    return outcome;
}

}  // namespace sferandi
