#pragma once

// The one loop over the matchdays of a calendar run. The text report and
// every other rendering of the calendar follow it, so they all show the
// same matchdays, built by the same BuildMatchday calls.

#include <cstddef>
#include <cstdint>

#include "FixtureTable.h"
#include "MatchdayBuilder.h"

namespace sferandi {

// What a rendering of the calendar is told, in this order: Begin once, then
// for each matchday MatchdayOpened followed by either MatchdayCompleted or,
// for the last one reached, MatchdayFailed.
class ChampionshipEvents {
public:
    virtual ~ChampionshipEvents() = default;

    // The table is fresh: its counts are known, nothing is placed yet.
    virtual void Begin(const FixtureTable& table) = 0;
    // Before the matchday is built, so text can be written as soon as it
    // is known.
    virtual void MatchdayOpened(std::int32_t /*day*/) {}
    // `matchday` is complete and committed; `table` resolves its match
    // indices to pairings.
    virtual void MatchdayCompleted(std::int32_t day, const Matchday& matchday,
                                   const FixtureTable& table) = 0;
    // No later matchday follows.
    virtual void MatchdayFailed(std::int32_t day) = 0;

protected:
    ChampionshipEvents() = default;
    ChampionshipEvents(const ChampionshipEvents&) = default;
    ChampionshipEvents& operator=(const ChampionshipEvents&) = default;
};

// Builds the calendar of `teamCount` teams matchday by matchday and reports
// each step. Returns false when the run ended in the failure outcome.
// Throws TeamCountError, before any event, unless 2 <= teamCount <= 40.
bool WalkChampionship(std::size_t teamCount, ChampionshipEvents& events);

}  // namespace sferandi
