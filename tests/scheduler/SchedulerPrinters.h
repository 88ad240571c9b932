#pragma once

// How GoogleTest shows the engine's small records in failure messages.

#include <ostream>

#include "FixtureTable.h"

namespace sferandi {

inline void PrintTo(const Pairing& pairing, std::ostream* out) {
    *out << pairing.first << '-' << pairing.second;
}

inline void PrintTo(const ChampionshipCounts& counts, std::ostream* out) {
    *out << "{matches " << counts.matchCount << ", per matchday " << counts.matchesPerMatchday
         << ", matchdays " << counts.matchdayCount << '}';
}

}  // namespace sferandi
