#pragma once

// What a cell of the preview stands for, for the changes asked of it: a
// club on a matchday (its match, or its rest). The library finds the match
// from these two (a club plays once a matchday).

#include <QMetaType>
#include <cstdint>

#include "FixtureTable.h"

namespace sferandi::stagione {

struct MatchPlace {
    std::int32_t matchday = 0;  // its number, from 1; 0: no cell
    std::int32_t club = kNoTeam;
    bool match = false;  // false: the club rests that matchday
};

}  // namespace sferandi::stagione

Q_DECLARE_METATYPE(sferandi::stagione::MatchPlace)
