#pragma once

// Turns what the user asks into the season: the dates, the Berger numbers
// that the draw and the constraints give, and the calendar collected once.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <variant>
#include <vector>

#include "NumberingMemo.h"
#include "NumberingSolver.h"
#include "Season.h"
#include "AskedSeason.h"

namespace sferandi::season {

// The constraints that cannot all hold: positions in SeasonSpec.constraints of a
// set that no longer conflicts if any one is left out. When the solver
// stopped undecided, every constraint, since no smaller set is known to be
// at fault.
struct Conflict {
    std::vector<std::size_t> constraints;
    Undecided undecided = Undecided::kNo;
};

using PlanResult = std::variant<Season, Conflict>;

// `SeasonSpec` must be valid (Validate finds nothing) and, with a draw, have its
// seed (see FixSeed). The draw and constraints are decided within `limits`.
// With a memo, a numbering question it answered last is not put to
// the solver again, and the answer to a new one is kept there.
PlanResult Plan(const SeasonSpec& asked, NumberingLimits limits = {},
                NumberingMemo* memo = nullptr);

// The calendar as drawn (the saved one, or a new draw), without the
// changes recorded after its publication: what the season file keeps.
PlanResult PlanDrawn(const SeasonSpec& asked, NumberingLimits limits = {},
                     NumberingMemo* memo = nullptr);

// Each team's ground, by team, or nothing when no team has one.
std::vector<std::string> GroundsByTeam(const SeasonSpec& asked);

// How many calendars Plan has drawn (walked the engine for, with the
// solver when there is a draw or a constraint) since the program started:
// a saved calendar shown as it is adds none.
std::size_t CalendarsDrawn();

// A seed for a draw asked without one, different from run to run.
std::uint64_t PickSeed();

// With a draw and no seed, picks one and returns it; otherwise nothing.
// The SeasonSpec then records the seed actually drawn, so that saving it keeps
// the draw.
std::optional<std::uint64_t> FixSeed(SeasonSpec& asked);

}  // namespace sferandi::season
