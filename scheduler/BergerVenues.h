#pragma once

// Where each Berger number plays on each matchday of a whole calendar, as
// sets of numbers, and the pairs of numbers that are never at home on the
// same matchday: what the league's constraints are checked against before
// any team is given a number.
//
// Worked out from the table's definition (see BergerTable.h), for an even
// table size N = 2h: numbers 1..N-1 turn round a cycle of N-1 places and
// each round moves them by h places, which is half a turn modulo N-1 (2h is
// 1 modulo N-1), so every number passes once through each place. Places
// 2..h are at home, h+1..N-1 away, and place 1 meets number N, at home in
// odd rounds. Two numbers keep their distance d round the cycle; both sit
// among the h-1 home places in some round unless d is h-1 or h, that is
// unless they are k and k+h. Those two are also never away together: in
// each round one is at home and the other away, or they meet. So:
//   - even n, first leg: never home together are k and k+h (k = 1..h) and
//     also h+1 and N (h+1 sits in place 1 only in even rounds, when N is at
//     home but it is not); with every venue swapped, never away together
//     in the plain table, the extra pair is 1 and h instead;
//   - even n, with a return leg: the second leg swaps every venue, so only
//     the pairs k, k+h remain: a perfect matching;
//   - odd n: number N is the dummy and its opponent rests, which also lets
//     k and k+h-1 never be at home together, whatever the leg or the swap:
//     the pairs form one cycle through every number.
// Each number thus has at most two partners: teams that share a ground take
// numbers along a path (or the odd cycle) of this graph.

#include <array>
#include <cstdint>
#include <vector>

#include "CalendarOptions.h"
#include "FixtureTable.h"

namespace sferandi {

// Bit k-1 stands for Berger number k.
using NumberSet = std::uint64_t;

constexpr NumberSet NumberBit(std::int32_t number) {
    return NumberSet{1} << static_cast<unsigned>(number - 1);
}

// Every number of n teams (the dummy left out).
constexpr NumberSet AllNumbers(std::int32_t teamCount) {
    return teamCount >= 64 ? ~NumberSet{0} : (NumberSet{1} << static_cast<unsigned>(teamCount)) - 1;
}

struct BergerVenues {
    // homeOn[d - 1]: the numbers at home on matchday d, return leg included.
    std::vector<NumberSet> homeOn;
    // partners[k - 1]: the numbers never at home on a matchday together
    // with number k.
    std::array<NumberSet, kMaxTeams> partners{};
};

// For n teams (2..kMaxTeams), the return leg, whether the whole table has
// its venues swapped and whether it is read from its last round, as the
// calendar walk lays the matchdays out. The order of the rounds changes the
// home sets of the matchdays but not the partners.
BergerVenues BergerVenuesOf(std::int32_t teamCount, ReturnLeg returnLeg, bool venuesSwapped,
                            bool roundsReversed = false);

}  // namespace sferandi
