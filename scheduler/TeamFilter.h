#pragma once

// Narrows a calendar to one team's matches, so that a club can hand its
// members only what concerns them. Every rendering of the calendar asks the
// same questions here, so they all keep the same matches.

#include <cstdint>
#include <optional>

#include "FixtureTable.h"
#include "Matchday.h"

namespace sferandi {

class TeamFilter {
public:
    // Without a team, everything is kept.
    explicit TeamFilter(std::optional<std::int32_t> onlyTeam = std::nullopt)
        : onlyTeam_(onlyTeam) {}

    bool Active() const { return onlyTeam_.has_value(); }

    // Whether a team's own lines (its summary, its rest) are kept.
    bool KeepsTeam(std::int32_t team) const { return !onlyTeam_ || *onlyTeam_ == team; }

    // Whether a match is kept: the team plays in it.
    bool KeepsMatch(MatchSides sides) const { return KeepsTeam(sides.home) || KeepsTeam(sides.away); }

    // The matchday's resting team when it is kept, else kNoTeam: narrowed to
    // one team, another club's rest is of no interest.
    std::int32_t RestingTeamShown(const Matchday& matchday) const {
        return matchday.restingTeam != kNoTeam && KeepsTeam(matchday.restingTeam) ? matchday.restingTeam
                                                                                  : kNoTeam;
    }

private:
    std::optional<std::int32_t> onlyTeam_;
};

}  // namespace sferandi
