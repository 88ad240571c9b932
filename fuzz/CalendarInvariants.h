#pragma once

// Walks the calendar of a list of names with the scheduler's own walk and
// checks, matchday by matchday, what every calendar must satisfy.

#include <span>
#include <string>

#include "CalendarOptions.h"
#include "CalendarRecord.h"

namespace sferandi::fuzz {

// Aborts when an invariant fails: the counts follow from the number of
// teams; every matchday holds the matches per matchday, each a pairing of
// two different teams not placed before, no team twice; one team rests,
// the one not playing, exactly when the number of teams is odd; the played
// counters count what was committed; 2 to 8 teams always complete, and a
// complete calendar places every pairing, once per leg. Returns the
// calendar, by names, home team first.
testing::CalendarRecord CheckedCalendar(std::span<const std::string> names,
                                        const CalendarOptions& options);

}  // namespace sferandi::fuzz
