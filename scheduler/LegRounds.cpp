/*
 * Under kFide one pair of neighbouring rounds changes places: in the first leg, or in the second
 * when roundsReversed is set.
 */
#include "LegRounds.h"

namespace sferandi {

namespace {

// Rounds `first` and `first + 1` change places.
std::int32_t Exchanged(std::int32_t day, std::int32_t first) {
    if (day == first) {
        return first + 1;
    }
    return day == first + 1 ? first : day;
}

}  // namespace

std::int32_t FirstLegRound(std::int32_t day, std::int32_t dayCount, ReturnLeg returnLeg,
                           bool roundsReversed) {
    // Without the dayCount check, a single day 1 would become round 0.
    if (returnLeg != ReturnLeg::kFide || dayCount < 2 || roundsReversed) {
        return day;
    }
    // Of 5 days, day 4 plays round 5 and day 5 round 4.
    return Exchanged(day, dayCount - 1);
}

std::int32_t SecondLegRound(std::int32_t day, std::int32_t dayCount, ReturnLeg returnLeg,
                            bool roundsReversed) {
    if (returnLeg != ReturnLeg::kFide || dayCount < 2 || !roundsReversed) {
        return day;
    }
    return Exchanged(day, 1);
}

}  // namespace sferandi
