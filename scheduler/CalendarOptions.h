#pragma once

// How a calendar run lays out the matchdays: which method pairs the teams,
// whether a return leg follows, and for the Berger method which team takes
// which number.

#include <cstdint>
#include <vector>

namespace sferandi {

enum class Method {
    kClassic,  // the greedy matchday builder, the window's own calendar
    kBerger,   // the published Berger tables, any count of teams
};

enum class ReturnLeg {
    kNone,      // first leg only
    kMirrored,  // the first leg again, same order, home and away swapped
    kFide,      // the last two first-leg matchdays swapped; the second leg
                // mirrors the first leg as it was before the swap
};

// Which half of the season a matchday belongs to.
enum class Leg { kFirst, kSecond };

// The Berger numbers of the teams. With `teamOfNumber` empty, team k of the
// input order is number k + 1; otherwise teamOfNumber[k] is the team index
// that holds number k + 1, and it must be a permutation of 0..n-1.
struct BergerNumbering {
    std::vector<std::int32_t> teamOfNumber;
    // The same table with every venue the other way round.
    bool venuesSwapped = false;
    // The table read from its last round to its first: still a round robin
    // with the same breaks per team, but they fall on other matchdays. The
    // federation's return leg then moves its exchange to the second leg
    // (see LegRounds.h).
    bool roundsReversed = false;
};

struct CalendarOptions {
    Method method = Method::kClassic;
    ReturnLeg returnLeg = ReturnLeg::kNone;
    BergerNumbering numbering;  // read only by the Berger method
};

}  // namespace sferandi
