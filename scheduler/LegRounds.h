#pragma once

// Which round of the method's table each matchday of a calendar plays.

#include <cstdint>

#include "CalendarOptions.h"

namespace sferandi {

// The round that matchday `day` (1..dayCount) of the first leg plays. Only
// the federation's double round robin reorders them: its last two
// first-leg rounds change places, so that no team plays three times in a
// row at one venue across the turn of the season. Read backwards, that
// table is laid out as the published one played in reverse: the first
// leg keeps its order and the second leg moves instead.
std::int32_t FirstLegRound(std::int32_t day, std::int32_t dayCount, ReturnLeg returnLeg,
                           bool roundsReversed = false);

// The round that matchday dayCount + `day` plays, mirrored: round `day`,
// except that the federation's table read backwards plays its first two
// second-leg rounds the other way round.
std::int32_t SecondLegRound(std::int32_t day, std::int32_t dayCount, ReturnLeg returnLeg,
                            bool roundsReversed = false);

}  // namespace sferandi
