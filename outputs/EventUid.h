#pragma once

// The UIDs of a championship's calendar events. A calendar program keeps
// one event per UID: importing a file again replaces the events whose UID
// it already holds and adds the others. So a UID names what an event is
// about, not where the calendar puts it: a match is the meeting of two
// teams in one leg of one championship, a rest a team's rest in one leg.
// Drawn again, with other constraints, or with its dates moved after the
// first matchday, the championship keeps its UIDs; another championship
// of the same clubs (another name, another first date) never shares one.

#include <cstdint>
#include <string>
#include <vector>

#include "Season.h"

namespace sferandi::outputs {

class EventUids {
public:
    // The season must have dates.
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

    std::string championship_;
    // The team's name and, for names several teams share, which of them
    // it is in the list.
    std::vector<std::string> teams_;
};

}  // namespace sferandi::outputs
