#pragma once

// The UIDs of a championship's calendar events. A calendar program keeps
// one event per UID: importing a file again replaces the events whose UID
// it already holds and adds the others. So a UID names what an event is
// about, not where the calendar puts it: a match is the meeting of two
// clubs in one leg of one season, a rest a club's rest in one leg, each
// known by the identities of the season and of its clubs. Drawn again,
// with its dates moved, a club or the championship renamed, the season
// keeps its UIDs; another season of the same clubs never shares one.

#include <cstdint>
#include <string>
#include <vector>

#include "Season.h"

namespace sferandi::outputs {

class EventUids {
public:
    explicit EventUids(const season::Season& season);

    // The meeting of the two teams in `leg`, whichever of them is at home:
    // a draw that swaps the venues moves the event instead of adding one.
    std::string Match(MatchSides sides, Leg leg) const;
    // The team's rest in `leg`: its first (`ordinal` 0; a team rests once
    // in a complete leg), or a later one.
    std::string Rest(std::int32_t team, Leg leg, std::int32_t ordinal = 0) const;

private:
    // Each field length-prefixed, so that no two lists of fields give the
    // same bytes.
    std::string Uid(std::string_view kind, const std::vector<std::string>& fields) const;

    std::string season_;
    std::vector<std::string> clubs_;  // each club's identity
};

}  // namespace sferandi::outputs
