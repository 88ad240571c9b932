#pragma once

// The one loop over the matchdays of a calendar run. The text report and
// every other rendering of the calendar follow it, so they all show the
// same matchdays, made by the same method.

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "CalendarOptions.h"
#include "FixtureTable.h"
#include "Matchday.h"

namespace sferandi {

// The shape of the whole calendar, known before the first matchday.
struct CalendarPlan {
    Method method = Method::kClassic;
    ReturnLeg returnLeg = ReturnLeg::kNone;
    std::int32_t matchCount = 0;     // over every leg
    std::int32_t matchdayCount = 0;  // over every leg

    // Anything but the window's own calendar: the classic method, first
    // leg only.
    bool Extended() const {
        return method != Method::kClassic || returnLeg != ReturnLeg::kNone;
    }
};

// What a rendering of the calendar is told, in this order: Begin once, then
// for each matchday MatchdayOpened followed by either MatchdayCompleted or,
// for the last one reached, MatchdayFailed.
class ChampionshipEvents {
public:
    virtual ~ChampionshipEvents() = default;

    // The table is fresh: its counts (of one leg) are known, nothing is
    // placed yet.
    virtual void Begin(const FixtureTable& table, const CalendarPlan& plan) = 0;
    // Before the matchday is built, so text can be written as soon as it
    // is known. Matchdays are numbered on through the return leg.
    virtual void MatchdayOpened(std::int32_t /*day*/, Leg /*leg*/) {}
    // `matchday` is complete; `table` resolves its match indices to
    // pairings.
    virtual void MatchdayCompleted(std::int32_t day, const Matchday& matchday,
                                   const FixtureTable& table) = 0;
    // No later matchday follows (only the classic method fails).
    virtual void MatchdayFailed(std::int32_t day) = 0;

protected:
    ChampionshipEvents() = default;
    ChampionshipEvents(const ChampionshipEvents&) = default;
    ChampionshipEvents& operator=(const ChampionshipEvents&) = default;
};

// Raised, before anything is written, for a list of fewer than kMinTeams or
// more than kMaxTeams names.
class TeamCountError : public std::invalid_argument {
public:
    explicit TeamCountError(std::size_t teamCount);
    std::size_t TeamCount() const { return teamCount_; }

private:
    std::size_t teamCount_;
};

// Throws TeamCountError unless the count is within 2..40.
void CheckTeamCount(std::size_t teamCount);

// The message of TeamCountError for a list cut off once it passed kMaxTeams,
// whose whole count is not known.
std::string TooManyTeamsMessage();

// Builds the calendar of `teamCount` teams matchday by matchday and reports
// each step. Returns false when the run ended in the failure outcome; a
// first leg that fails has no return leg. Throws TeamCountError, before any
// event, unless 2 <= teamCount <= 40.
bool WalkChampionship(std::size_t teamCount, ChampionshipEvents& events,
                      const CalendarOptions& options = {});

}  // namespace sferandi
