#pragma once

// Fills one matchday by a greedy scan of the pair table, with retries from
// later start indices and two relaxations of its rules, in a fixed order.

#include "FixtureTable.h"
#include "Matchday.h"

namespace sferandi {

// Chooses the matches of the next matchday and commits them to the table.
// Call once per matchday, in order, and stop after the first incomplete one.
Matchday BuildMatchday(FixtureTable& table);

}  // namespace sferandi
