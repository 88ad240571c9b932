#pragma once

// Turns what the user asks into the season: the dates, the Berger numbers
// that the draw and the constraints give, and the calendar collected once.

#include <cstddef>
#include <cstdint>
#include <variant>
#include <vector>

#include "Season.h"
#include "SeasonSpec.h"

namespace sferandi::season {

// The constraints that cannot all hold: positions in spec.constraints of a
// set that no longer conflicts if any one is left out.
struct Conflict {
    std::vector<std::size_t> constraints;
};

using PlanResult = std::variant<Season, Conflict>;

// `spec` must be valid (Validate finds nothing) and, with a draw, have its
// seed (see FixSeed).
PlanResult Plan(const SeasonSpec& spec);

// A seed for a draw asked without one, different from run to run.
std::uint64_t PickSeed();

// With a draw and no seed, picks one and returns it; otherwise nothing.
// The spec then records the seed actually drawn, so that saving it keeps
// the draw.
std::optional<std::uint64_t> FixSeed(SeasonSpec& spec);

}  // namespace sferandi::season
