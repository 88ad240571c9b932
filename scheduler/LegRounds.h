#pragma once

// Which round of the method's table each matchday of a calendar plays.

#include <cstdint>

#include "CalendarOptions.h"

namespace sferandi {

// The round that matchday `day` (1..dayCount) of the first leg plays. Only
// the federation's double round robin reorders them: its last two
// first-leg rounds change places, so that no team plays three times in a
// row at one venue across the turn of the season. The second leg plays
// round r, mirrored, on matchday dayCount + r whatever the return leg.
std::int32_t FirstLegRound(std::int32_t day, std::int32_t dayCount, ReturnLeg returnLeg);

}  // namespace sferandi
