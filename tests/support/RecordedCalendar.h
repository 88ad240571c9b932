#pragma once

// A calendar as plain values, by team index: what the engine's walk gave, or
// what an output shows once its names are read back as indices. The calendar
// rules and the engine's tests look at this one form.

#include <cstdint>
#include <optional>
#include <vector>

#include "ChampionshipWalk.h"
#include "VenueTally.h"

namespace sferandi::testing {

struct RecordedMatchday {
    std::int32_t day = 0;
    Leg leg = Leg::kFirst;
    std::vector<MatchSides> matches;  // home team first, in selection order
    std::int32_t resting = kNoTeam;
};

struct RecordedCalendar {
    std::int32_t teamCount = 0;
    CalendarPlan plan;                        // method, return leg, counts over every leg
    std::vector<RecordedMatchday> matchdays;  // the completed ones, in order
    std::optional<std::int32_t> failedDay;    // the matchday that could not be filled

    bool Complete() const { return !failedDay.has_value(); }
};

// The plan of any calendar of `teamCount` teams made with the method and
// return leg, for a calendar read back from an output that does not say it.
CalendarPlan PlanOf(std::int32_t teamCount, Method method, ReturnLeg returnLeg);

// The per-team venue counts of the calendar, by the engine's own tally.
// Requires teams numbered within the calendar's team count.
VenueTally VenueTallyOf(const RecordedCalendar& calendar);

}  // namespace sferandi::testing
