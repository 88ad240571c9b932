#pragma once

// Checks a numbering against the league's constraints on the calendar it
// actually produces, walked matchday by matchday: independent of how the
// numbering was found, so it can vouch for the solver.

#include <cstddef>
#include <vector>

#include "CalendarOptions.h"
#include "NumberingConstraints.h"

namespace sferandi {

// Positions in problem.constraints of the constraints the Berger calendar
// with `numbering` and the problem's return leg breaks; empty when all hold.
std::vector<std::size_t> BrokenConstraints(const NumberingProblem& problem,
                                           const BergerNumbering& numbering);

}  // namespace sferandi
