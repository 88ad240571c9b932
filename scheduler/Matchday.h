#pragma once

// One matchday of a calendar, whichever method made it: its matches as
// match indices of the run's pair table, which side of each plays at home,
// and the resting team.

#include <array>
#include <cstdint>
#include <span>

#include "CalendarOptions.h"
#include "FixtureTable.h"

namespace sferandi {

// The two teams of a match, the home team first.
struct MatchSides {
    std::int32_t home;
    std::int32_t away;
    friend bool operator==(const MatchSides&, const MatchSides&) = default;
};

struct Matchday {
    // False when no selection could fill the matchday; nothing was committed.
    bool complete = false;
    // Selected match indices in selection order (already committed).
    std::array<std::int32_t, kMaxMatchesPerMatchday> selected{};
    std::int32_t selectedCount = 0;
    // secondAtHome[i]: the second (higher-index) team of match i plays at
    // home. The classic builder leaves every entry false: the team named
    // first, the lower index, is the home team.
    std::array<bool, kMaxMatchesPerMatchday> secondAtHome{};
    // The team that rests when the team count is odd, else kNoTeam.
    std::int32_t restingTeam = kNoTeam;
    Leg leg = Leg::kFirst;

    std::span<const std::int32_t> Matches() const {
        return std::span(selected).first(static_cast<std::size_t>(selectedCount));
    }

    // Home and away team of the i-th match, i below selectedCount.
    MatchSides Sides(std::size_t i, const FixtureTable& table) const {
        const Pairing& pairing = table.PairingOf(selected[i]);
        return secondAtHome[i] ? MatchSides{pairing.second, pairing.first}
                               : MatchSides{pairing.first, pairing.second};
    }
};

// The same matches with home and away swapped, in the second leg.
Matchday ReturnMatchday(const Matchday& firstLeg);

}  // namespace sferandi
