#include "LegRounds.h"

namespace sferandi {

std::int32_t FirstLegRound(std::int32_t day, std::int32_t dayCount, ReturnLeg returnLeg) {
    if (returnLeg != ReturnLeg::kFide || dayCount < 2) {
        return day;
    }
    if (day == dayCount - 1) {
        return dayCount;
    }
    return day == dayCount ? dayCount - 1 : day;
}

}  // namespace sferandi
