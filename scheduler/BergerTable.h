#pragma once

// The Berger round-robin tables: for an even table size N, N-1 rounds of
// N/2 boards. Round 1 pairs 1-N, 2-(N-1), ...; each later round adds N/2 to
// every number below N (counting round 1..N-1), keeps each board in its place and,
// on the board of number N, swaps the sides. The first number of a pair
// plays at home.

#include <cstdint>

#include "CalendarOptions.h"
#include "FixtureTable.h"
#include "MatchdayBuilder.h"

namespace sferandi {

struct BergerPair {
    std::int32_t home;  // Berger numbers, 1..N
    std::int32_t away;
    friend bool operator==(const BergerPair&, const BergerPair&) = default;
};

// The pair on `board` (1..N/2) of `round` (1..N-1) in the table of even
// size N (2..kMaxTeams). Board 1 holds number N.
BergerPair BergerBoard(std::int32_t tableSize, std::int32_t round, std::int32_t board);

// The table size for n teams: n, or n + 1 with a dummy number for odd n,
// whose opponent rests.
constexpr std::int32_t BergerTableSize(std::int32_t teamCount) {
    return teamCount % 2 == 0 ? teamCount : teamCount + 1;
}

// The round of the published table that `round` of the numbering's reading
// plays: the same, or counted from the last round when the table is read
// backwards.
constexpr std::int32_t PublishedRound(std::int32_t tableSize, std::int32_t round,
                                      bool roundsReversed) {
    return roundsReversed ? tableSize - round : round;
}

// The matchday of `round` with the teams numbered as `numbering` says: the
// matches in board order, the second team of a pairing marked at home where
// the table says so, the resting team for odd n. Commits the matches to the
// table, like BuildMatchday; always complete.
Matchday BergerMatchday(FixtureTable& table, std::int32_t round,
                        const BergerNumbering& numbering);

}  // namespace sferandi
