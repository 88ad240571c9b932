#pragma once

// The numbering search the scheduler used before its SAT model, for the
// benchmarks only: same problem, same answers, no bound on its time but the
// cap given here.

#include <chrono>
#include <optional>

#include "NumberingSolver.h"

namespace sferandi::bench {

// The outcome, or nothing when `cap` passed first.
std::optional<NumberingOutcome> SolvePreviousNumbering(const NumberingProblem& problem,
                                                       std::chrono::milliseconds cap);

}  // namespace sferandi::bench
