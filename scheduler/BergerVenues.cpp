/*
 * Builds the home set of each matchday from the rounds of the Berger table, then derives from
 * those sets which numbers never share a home matchday. A return-leg day takes the away set of its
 * round, because its matches are first-leg ones with the venues exchanged.
 */
#include "BergerVenues.h"

#include <utility>

#include "BergerTable.h"
#include "LegRounds.h"

namespace sferandi {

namespace {

struct RoundVenues {
    NumberSet home = 0;
    NumberSet away = 0;  // the resting number is in neither
};

RoundVenues VenuesOfRound(std::int32_t teamCount, std::int32_t round, bool venuesSwapped,
                          bool roundsReversed) {
    const std::int32_t size = BergerTableSize(teamCount);
    RoundVenues venues;
    for (std::int32_t board = 1; board <= size / 2; ++board) {
        BergerPair pair = BergerBoard(size, PublishedRound(size, round, roundsReversed), board);
        if (venuesSwapped) {
            std::swap(pair.home, pair.away);
        }
        // With 5 teams the table has 6 numbers: the board holding number 6 is dropped whole, so
        // its opponent rests and lands in neither set.
        if (pair.home <= teamCount && pair.away <= teamCount) {
            venues.home |= NumberBit(pair.home);
            venues.away |= NumberBit(pair.away);
        }
    }
    return venues;
}

}  // namespace

BergerVenues BergerVenuesOf(std::int32_t teamCount, ReturnLeg returnLeg, bool venuesSwapped,
                            bool roundsReversed) {
    const std::int32_t dayCount = CountsFor(teamCount).matchdayCount;
    BergerVenues result;
    for (std::int32_t day = 1; day <= dayCount; ++day) {
        const std::int32_t round = FirstLegRound(day, dayCount, returnLeg, roundsReversed);
        result.homeOn.push_back(VenuesOfRound(teamCount, round, venuesSwapped, roundsReversed).home);
    }
    if (returnLeg != ReturnLeg::kNone) {
        for (std::int32_t day = 1; day <= dayCount; ++day) {
            const std::int32_t round = SecondLegRound(day, dayCount, returnLeg, roundsReversed);
            result.homeOn.push_back(VenuesOfRound(teamCount, round, venuesSwapped, roundsReversed).away);
        }
    }
    // Starting from the number's own bit keeps it from becoming its own partner. With four teams
    // and home sets {1,2}, {1,4} and {2,3}, number 3 gathers {2,3}, which leaves 1 and 4 as its
    // partners.
    for (std::int32_t number = 1; number <= teamCount; ++number) {
        NumberSet together = NumberBit(number);
        for (const NumberSet home : result.homeOn) {
            if ((home & NumberBit(number)) != 0) {
                together |= home;
            }
        }
        result.partners[static_cast<std::size_t>(number - 1)] =
            AllNumbers(teamCount) & ~together;
    }
    return result;
}

}  // namespace sferandi
