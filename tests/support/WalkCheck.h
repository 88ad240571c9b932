#pragma once

// Records a calendar from the engine's own walk and checks on the way what
// only the walk shows: the order of its events, the fixture table's counts,
// match indices that name their pairing, and played counters and a placed
// list that follow the matches committed, each counter within 0..n-1. The
// record is then held to the calendar rules (CalendarRules.h).

#include <cstdint>
#include <string>
#include <vector>

#include "Findings.h"
#include "RecordedCalendar.h"

namespace sferandi::testing {

struct CheckedCalendar {
    RecordedCalendar calendar;
    std::vector<std::string> broken;  // empty when every check holds
};

// Hand it to WalkChampionship, then call Finish with what the walk
// returned. A test that looks at the table after each matchday wraps it.
class WalkCheck final : public ChampionshipEvents {
public:
    explicit WalkCheck(std::int32_t teamCount) : teamCount_(teamCount) {}

    void Begin(const FixtureTable& table, const CalendarPlan& plan) override;
    void MatchdayOpened(std::int32_t day, Leg leg) override;
    void MatchdayCompleted(std::int32_t day, const Matchday& matchday,
                           const FixtureTable& table) override;
    void MatchdayFailed(std::int32_t day) override;

    CheckedCalendar Finish(bool complete);

private:
    void RecordMatches(std::int32_t day, const Matchday& matchday, const FixtureTable& table);
    void CheckTable(std::int32_t day, const FixtureTable& table);

    std::int32_t teamCount_;
    RecordedCalendar calendar_;
    Findings findings_;
    std::int32_t openedDay_ = 0;
    Leg openedLeg_ = Leg::kFirst;
    // The first leg's match indices in commit order, and the matches each
    // team played in it: what the table must hold.
    std::vector<std::int32_t> committed_;
    std::vector<std::int32_t> played_;
};

// The calendar of `teamCount` teams walked with the options, recorded and
// checked.
CheckedCalendar WalkCalendar(std::int32_t teamCount, const CalendarOptions& options = {});

}  // namespace sferandi::testing
