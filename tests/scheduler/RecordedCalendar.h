#pragma once

// A calendar walk recorded as plain values: each matchday's leg, its
// matches as (home, away) team indices in the order given, and its resting
// team.

#include <cstdint>
#include <vector>

#include "ChampionshipWalk.h"

namespace sferandi::test {

struct RecordedMatchday {
    std::int32_t day = 0;
    Leg leg = Leg::kFirst;
    std::vector<MatchSides> matches;
    std::int32_t resting = kNoTeam;
};

struct RecordedCalendar {
    CalendarPlan plan;
    std::vector<RecordedMatchday> matchdays;
    bool complete = false;
};

RecordedCalendar RecordCalendar(std::int32_t teamCount, const CalendarOptions& options);

}  // namespace sferandi::test
