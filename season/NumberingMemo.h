#pragma once

// The numbering last worked out, kept for the next plan whose numbering
// question is the same: renaming a team, or moving the dates of a season
// whose constraints name matchdays by number, leaves the count, the legs,
// the draw and the constraints as they were, and the solver need not run
// again. A window that plans on every keystroke keeps one; plans made on
// several threads may share it.

#include <cstddef>
#include <mutex>
#include <optional>
#include <utility>

#include "NumberingSolver.h"

namespace sferandi::season {

class NumberingMemo {
public:
    // The outcome kept for `problem`, if the last one kept was for it.
    std::optional<NumberingOutcome> Find(const NumberingProblem& problem) const;
    // Keeps `outcome` as the answer to `problem`, in place of the last one.
    // An outcome that ran out of time is not an answer, and is not kept.
    void Keep(const NumberingProblem& problem, const NumberingOutcome& outcome);
    // How many questions were answered from the memo so far.
    std::size_t Hits() const;

private:
    mutable std::mutex mutex_;
    mutable std::size_t hits_ = 0;
    std::optional<std::pair<NumberingProblem, NumberingOutcome>> last_;
};

}  // namespace sferandi::season
