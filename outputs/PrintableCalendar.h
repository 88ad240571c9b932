#pragma once

// The whole calendar of one run held in memory, for the printable formats
// (PDF and HTML), which lay it out as pages rather than write it as the
// matchdays come.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "CalendarReport.h"
#include "ChampionshipWalk.h"

namespace sferandi::cli {

struct PrintedMatchday {
    std::int32_t number = 0;
    Leg leg = Leg::kFirst;
    std::vector<MatchSides> matches;  // home team first, in the report's order
    std::int32_t resting = kNoTeam;
};

// One team on one matchday: whom it meets and where, or its rest.
struct TeamFixture {
    std::int32_t opponent = kNoTeam;  // kNoTeam: the team rests
    bool home = false;
};

// A run of consecutive matchdays, as one part of the grid of teams by
// matchday: [first, first + count) indices into the completed matchdays.
struct MatchdaySpan {
    std::size_t first = 0;
    std::size_t count = 0;
};

struct PrintableCalendar {
    std::span<const std::string> names;  // team index = position
    CalendarPlan plan;
    std::int32_t matchesPerMatchday = 0;
    // The completed ones, in order; narrowed to one team, only its matches
    // and its own rest.
    std::vector<PrintedMatchday> matchdays;
    std::int32_t failedDay = 0;              // the matchday that failed, or 0
    Leg failedLeg = Leg::kFirst;
    std::optional<std::int32_t> onlyTeam;  // the one team shown, if any

    std::int32_t TeamCount() const { return static_cast<std::int32_t>(names.size()); }
    bool TwoLegs() const { return plan.returnLeg != ReturnLeg::kNone; }
    const std::string& Name(std::int32_t team) const {
        return names[static_cast<std::size_t>(team)];
    }
    // The rows of the grid: every team, or the one team shown.
    std::vector<std::int32_t> GridTeams() const;
    // What `team` does on matchdays[index].
    TeamFixture Fixture(std::int32_t team, std::size_t index) const {
        return fixtures_[static_cast<std::size_t>(team) * matchdays.size() + index];
    }

    // Fills the team-by-matchday grid; called once the matchdays are in.
    void IndexFixtures();

private:
    std::vector<TeamFixture> fixtures_;  // team-major
};

// Walks the calendar of the named teams, narrowed to `options.onlyTeam`
// when set. Throws TeamCountError unless there are 2 to 40 names; `names`
// must outlive the result.
PrintableCalendar CollectCalendar(std::span<const std::string> names,
                                  const ReportOptions& options);

// The completed matchdays split into as few parts of at most `maxColumns`
// as possible, of sizes that differ by one at most, so no part of the grid
// is a stub.
std::vector<MatchdaySpan> BalancedSpans(std::size_t matchdayCount, std::size_t maxColumns);

}  // namespace sferandi::cli
