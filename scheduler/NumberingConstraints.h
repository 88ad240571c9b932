#pragma once

// What a league asks of the Berger numbering beyond the draw: a team's own
// number, clubs that share a ground, matchdays a team's ground is taken or
// wanted. Teams are input indices, matchdays are numbered over the whole
// calendar, return leg included.

#include <cstdint>
#include <vector>

#include "CalendarOptions.h"

namespace sferandi {

struct NumberingConstraint {
    enum class Kind {
        kNumber,        // `team` takes Berger number `value` (1..n)
        kSharedGround,  // `team` and team `value` never both at home on a matchday
        kAway,          // `team` is not at home on matchday `value`
        kHome,          // `team` plays at home on matchday `value`
    };
    Kind kind;
    std::int32_t team;
    std::int32_t value;
    friend bool operator==(const NumberingConstraint&, const NumberingConstraint&) = default;
};

inline NumberingConstraint FixedNumber(std::int32_t team, std::int32_t number) {
    return {NumberingConstraint::Kind::kNumber, team, number};
}
inline NumberingConstraint SharedGround(std::int32_t team, std::int32_t other) {
    return {NumberingConstraint::Kind::kSharedGround, team, other};
}
inline NumberingConstraint AwayOn(std::int32_t team, std::int32_t matchday) {
    return {NumberingConstraint::Kind::kAway, team, matchday};
}
inline NumberingConstraint HomeOn(std::int32_t team, std::int32_t matchday) {
    return {NumberingConstraint::Kind::kHome, team, matchday};
}

struct NumberingProblem {
    std::int32_t teamCount = 0;
    ReturnLeg returnLeg = ReturnLeg::kNone;
    // drawOrder[k]: the team that takes number k + 1 when nothing stands in
    // the way; empty for the input order. It decides among the numberings
    // that meet every constraint.
    std::vector<std::int32_t> drawOrder;
    std::vector<NumberingConstraint> constraints;
    friend bool operator==(const NumberingProblem&, const NumberingProblem&) = default;
};

}  // namespace sferandi
