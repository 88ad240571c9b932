/*
 * Tallies venues and rests in one pass, keeping only each team's last venue and current run. Both
 * sides of a match go through Played, which compares with the match before, so matches must arrive
 * in calendar order and Reset must precede a new calendar.
 */
#include "VenueTally.h"

#include <algorithm>

#include "IndexAt.h"

namespace sferandi {

void VenueTally::Reset(std::int32_t teamCount) {
    teamCount_ = teamCount;
    teams_.fill({});
    last_.fill(Venue::kNone);
    run_.fill(0);
}

void VenueTally::Add(const Matchday& matchday, const FixtureTable& table) {
    for (std::size_t i = 0; i < matchday.Matches().size(); ++i) {
        AddMatch(matchday.Sides(i, table));
    }
    if (matchday.restingTeam != kNoTeam) {
        AddRest(matchday.restingTeam);
    }
}

void VenueTally::AddMatch(MatchSides sides) {
    ++teams_[At(sides.home)].home;
    ++teams_[At(sides.away)].away;
    Played(sides.home, Venue::kHome);
    Played(sides.away, Venue::kAway);
}

void VenueTally::AddRest(std::int32_t team) { ++teams_[At(team)].rests; }

void VenueTally::Played(std::int32_t team, Venue venue) {
    TeamVenues& counts = teams_[At(team)];
    // Home, home, away, away, away gives 1 + 2 = 3 breaks and a longest run of 3. A team's first
    // match is no break, since last_ starts at kNone.
    if (last_[At(team)] == venue) {
        ++counts.breaks;
        ++run_[At(team)];
    } else {
        run_[At(team)] = 1;
    }
    last_[At(team)] = venue;
    counts.longestRun = std::max(counts.longestRun, run_[At(team)]);
}

std::int32_t VenueTally::TotalBreaks() const {
    std::int32_t total = 0;
    for (const TeamVenues& team : Teams()) {
        total += team.breaks;
    }
    return total;
}

}  // namespace sferandi
