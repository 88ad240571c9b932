#pragma once

// Whether the published calendar's changes have taken a match off the
// ground it was planned on: home and away exchanged for that match, or
// another ground given to it. Neither is a state of the match, which is
// still played when planned, but a secretary looks for both.

#include <cstdint>

#include "Season.h"

namespace sferandi::season {

enum class VenueChange : std::uint8_t {
    kNone,
    kSwapped,  // home and away exchanged
    kGround,   // the same sides, another ground
};

// `match` is a fixture of `season`; kNone for a season never published.
VenueChange VenueChangeOf(const Season& season, const Fixture& match);

}  // namespace sferandi::season
