#pragma once

// The changes a team list makes to a season, whichever front end asks:
// constraints, grounds and home kick-offs refer to teams by position, and
// each club keeps its identity, so adding, removing or moving a team
// carries every field that names a team along with it.

#include <cstddef>
#include <string>

#include "AskedSeason.h"

namespace sferandi::season {

// Adds a club, with an identity of its own.
void AddTeam(SeasonSpec& asked, std::string name);

// Gives team `team` another name; its identity, and so its matches and
// their events, stay.
void RenameTeam(SeasonSpec& asked, std::size_t team, std::string name);

// Removes team `team`, with the constraints, ground and home kick-off that
// name it; the teams after it move up one place, and the rest follow them.
void RemoveTeam(SeasonSpec& asked, std::size_t team);

// What removing team `team` takes with it: the constraints that name it,
// its ground and its own home kick-off.
struct TeamBelongings {
    int constraints = 0;
    bool ground = false;
    bool kickOff = false;
    bool empty() const { return constraints == 0 && !ground && !kickOff; }
};
TeamBelongings BelongingsOf(const SeasonSpec& asked, std::size_t team);

// Moves team `from` to position `to` (both within the list).
void MoveTeam(SeasonSpec& asked, std::size_t from, std::size_t to);

}  // namespace sferandi::season
