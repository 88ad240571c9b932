#pragma once

// Fills one matchday by a greedy scan of the pair table, with retries from
// later start indices and two relaxations of its rules, in a fixed order.

#include <array>
#include <cstdint>
#include <span>

#include "FixtureTable.h"

namespace sferandi {

struct Matchday {
    // False when no selection could fill the matchday; nothing was committed.
    bool complete = false;
    // Selected match indices in selection order (already committed).
    std::array<std::int32_t, kMaxMatchesPerMatchday> selected{};
    std::int32_t selectedCount = 0;
    // The team that rests when the team count is odd, else kNoTeam.
    std::int32_t restingTeam = kNoTeam;

    std::span<const std::int32_t> Matches() const {
        return std::span(selected).first(static_cast<std::size_t>(selectedCount));
    }
};

// Chooses the matches of the next matchday and commits them to the table.
// Call once per matchday, in order, and stop after the first incomplete one.
Matchday BuildMatchday(FixtureTable& table);

}  // namespace sferandi
