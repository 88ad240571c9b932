#pragma once

// What makes a calendar valid, stated once for every test and the fuzz
// target: whichever method made it, whether the engine's walk handed it over
// or an output was read back.

#include <string>
#include <vector>

#include "RecordedCalendar.h"

namespace sferandi::testing {

// The rules a whole (not narrowed to one team) calendar of n teams breaks;
// empty when it is valid:
// - the plan counts n(n-1)/2 matches and n-1 matchdays (n for odd n) per leg;
// - matchdays are numbered 1, 2, ... and the second leg follows the first;
// - a matchday holds n/2 matches, each of two different teams, and no team
//   twice;
// - the resting team is the one not playing: exactly one when n is odd,
//   none when n is even;
// - each pairing meets at most once per leg, and over two legs each time
//   with the other team at home;
// - the classic method hosts the team named first in the first leg and the
//   other one in the second;
// - a run fails only with the classic method, more than 8 teams, in the
//   first leg, on the matchday after the last one completed;
// - a complete calendar has every matchday, and every team meets every
//   other once per leg.
std::vector<std::string> BrokenRules(const RecordedCalendar& calendar);

}  // namespace sferandi::testing
