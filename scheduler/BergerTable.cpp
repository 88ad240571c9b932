/*
 * Computes any round of a Berger table directly from its number, without storing the table or
 * playing earlier rounds. BergerBoard yields a pair of Berger numbers; BergerMatchday goes through
 * the boards, applies the numbering's reversal and venue swap, turns numbers into teams and
 * records each match in both the matchday and the fixture table.
 */
#include "BergerTable.h"

#include <cassert>
#include <utility>

#include "IndexAt.h"

namespace sferandi {

BergerPair BergerBoard(std::int32_t tableSize, std::int32_t round, std::int32_t board) {
    assert(tableSize % 2 == 0 && tableSize >= 2);
    assert(round >= 1 && round < tableSize);
    assert(board >= 1 && board <= tableSize / 2);
    const std::int32_t cycle = tableSize - 1;  // numbers 1..N-1 turn round
    const std::int32_t shift = (round - 1) * (tableSize / 2) % cycle;
    // For size 6, round 2 the shift is 3: board 2 turns 2 and 5 into 5 and 3.
    const auto turned = [&](std::int32_t number) { return (number - 1 + shift) % cycle + 1; };
    // The last number stays out of the rotation and only changes sides: at home in even rounds,
    // away in odd ones.
    if (board == 1) {
        const std::int32_t opponent = turned(1);
        return round % 2 != 0 ? BergerPair{opponent, tableSize} : BergerPair{tableSize, opponent};
    }
    return {turned(board), turned(tableSize + 1 - board)};
}

Matchday BergerMatchday(FixtureTable& table, std::int32_t round,
                        const BergerNumbering& numbering) {
    const std::int32_t teams = table.TeamCount();
    const std::int32_t size = BergerTableSize(teams);
    const auto teamOf = [&](std::int32_t number) {
        return numbering.teamOfNumber.empty() ? number - 1
                                              : numbering.teamOfNumber[At(number - 1)];
    };

    Matchday result;
    result.complete = true;
    for (std::int32_t board = 1; board <= size / 2; ++board) {
        BergerPair pair =
            BergerBoard(size, PublishedRound(size, round, numbering.roundsReversed), board);
        if (numbering.venuesSwapped) {
            std::swap(pair.home, pair.away);
        }
        // With an odd count, number N is the dummy: its opponent rests.
        if (pair.home > teams || pair.away > teams) {
            // The resting board commits nothing and takes no place in the selection.
            result.restingTeam = teamOf(pair.home > teams ? pair.away : pair.home);
            continue;
        }
        const std::int32_t home = teamOf(pair.home);
        const std::int32_t away = teamOf(pair.away);
        // The index is asked for with the lower team first, so the venue has to be kept separately
        // in secondAtHome.
        const std::int32_t match =
            home < away ? MatchIndexOf(teams, home, away) : MatchIndexOf(teams, away, home);
        // Must come before the next line, which advances selectedCount: both arrays share the
        // slot.
        result.secondAtHome[At(result.selectedCount)] = home > away;
        result.selected[At(result.selectedCount++)] = match;
        table.Commit(match);
    }
    return result;
}

}  // namespace sferandi
