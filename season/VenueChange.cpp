/*
 * Finds the planned match with the same matchday and place as the given one, then compares their
 * sides and grounds; when there is no such match, nothing counts as changed.
 */
#include "VenueChange.h"

#include <algorithm>

namespace sferandi::season {

VenueChange VenueChangeOf(const Season& season, const Fixture& match) {
    if (!season.planned) {
        return VenueChange::kNone;
    }
    // A change keeps a match on its matchday and in its place there.
    const auto& planned = *season.planned;
    const auto matchday = std::find_if(planned.begin(), planned.end(), [&](const SeasonMatchday& day) {
        return day.number == match.matchday;
    });
    if (matchday == planned.end()) {
        return VenueChange::kNone;
    }
    const auto before = std::find_if(matchday->matches.begin(), matchday->matches.end(),
                                     [&](const Fixture& fixture) { return fixture.place == match.place; });
    if (before == matchday->matches.end()) {
        return VenueChange::kNone;
    }
    // The sides are tested first, so a match both swapped and given another ground is kSwapped.
    if (before->sides.home == match.sides.away && before->sides.away == match.sides.home) {
        return VenueChange::kSwapped;
    }
    return before->Ground() != match.Ground() ? VenueChange::kGround : VenueChange::kNone;
}

}  // namespace sferandi::season
