/*
 * Copies a matchday and flips the home side of its selected matches, leaving unused entries and
 * the resting team unchanged.
 */
#include "Matchday.h"

namespace sferandi {

Matchday ReturnMatchday(const Matchday& firstLeg) {
    Matchday second = firstLeg;
    for (std::int32_t i = 0; i < second.selectedCount; ++i) {
        const auto at = static_cast<std::size_t>(i);
        second.secondAtHome[at] = !second.secondAtHome[at];
    }
    second.leg = Leg::kSecond;
    return second;
}

}  // namespace sferandi
