#pragma once

// A whole calendar as the engine's walk lays it out: for each matchday its
// matches, home team first, and the resting team.

#include <cstdint>
#include <vector>

#include "CalendarOptions.h"
#include "ChampionshipWalk.h"

namespace sferandi::test {

struct WalkedMatchday {
    std::vector<MatchSides> matches;
    std::int32_t resting = kNoTeam;
};

inline std::vector<WalkedMatchday> WalkCalendar(std::int32_t teamCount,
                                                const CalendarOptions& options) {
    class Recorder final : public ChampionshipEvents {
    public:
        void Begin(const FixtureTable& /*table*/, const CalendarPlan& /*plan*/) override {}
        void MatchdayCompleted(std::int32_t /*day*/, const Matchday& matchday,
                               const FixtureTable& table) override {
            WalkedMatchday day{{}, matchday.restingTeam};
            for (std::size_t i = 0; i < matchday.Matches().size(); ++i) {
                day.matches.push_back(matchday.Sides(i, table));
            }
            days.push_back(std::move(day));
        }
        void MatchdayFailed(std::int32_t /*day*/) override {}
        std::vector<WalkedMatchday> days;
    };
    Recorder recorder;
    WalkChampionship(static_cast<std::size_t>(teamCount), recorder, options);
    return std::move(recorder.days);
}

}  // namespace sferandi::test
