/*
 * Holds the pairings of one championship with the record of what has been committed, and the plain
 * scans over such lists and counters. The constructor fixes the match indices, and Commit then
 * updates the placed list, the flags and the played counters together so that they agree.
 */
#include "FixtureTable.h"

#include <algorithm>
#include <cassert>

#include "IndexAt.h"

namespace sferandi {

namespace {

// Both least-played tests start from a value no counter can reach (a counter
// never exceeds kMaxTeams - 1).
constexpr std::int32_t kAboveAnyCounter = 10000;

bool ContainsAmongFirst(std::int32_t value, std::span<const std::int32_t> list,
                        std::int32_t count) {
    // Clamping keeps `first` within the span: a negative count searches nothing, one beyond the
    // size searches the whole list.
    const auto used = list.first(At(std::clamp<std::int32_t>(count, 0,
                                                              static_cast<std::int32_t>(list.size()))));
    return std::find(used.begin(), used.end(), value) != used.end();
}

}  // namespace

ChampionshipCounts CountsFor(std::int32_t teamCount) {
    assert(teamCount >= kMinTeams && teamCount <= kMaxTeams);
    ChampionshipCounts counts{};
    // Five teams give 10 matches, 2 per matchday and 5 matchdays; six give 15, 3 and 5. Below two
    // teams the last division would be by zero.
    counts.matchCount = (teamCount * teamCount - teamCount) / 2;
    counts.matchesPerMatchday = teamCount / 2;
    counts.matchdayCount = counts.matchCount / counts.matchesPerMatchday;
    return counts;
}

FixtureTable::FixtureTable(std::int32_t teamCount)
    : teamCount_(teamCount), counts_(CountsFor(teamCount)) {
    // This order must agree with MatchIndexOf: for four teams (1,3) is stored fifth, and the
    // formula gives 3 + 1 = 4.
    std::size_t next = 0;
    for (std::int32_t first = 0; first <= teamCount - 2; ++first) {
        for (std::int32_t second = first + 1; second <= teamCount - 1; ++second) {
            pairs_[next++] = Pairing{first, second};
        }
    }
}

// A match may be committed only once, or both teams would be counted twice for it.
void FixtureTable::Commit(std::int32_t match) {
    assert(match >= 0 && match < counts_.matchCount && !isPlaced_[At(match)]);
    placed_[At(placedCount_)] = match;
    ++placedCount_;
    isPlaced_[At(match)] = true;
    const Pairing& pairing = pairs_[At(match)];
    ++played_[At(pairing.first)];
    ++played_[At(pairing.second)];
}

bool IsMatchPlaced(std::int32_t match, std::span<const std::int32_t> placed,
                   std::int32_t count) {
    return ContainsAmongFirst(match, placed, count);
}

bool IsTeamPlaying(std::int32_t team, std::span<const std::int32_t> matchdayTeams,
                   std::int32_t count) {
    return ContainsAmongFirst(team, matchdayTeams, count);
}

bool IsLeastPlayed(std::int32_t team, std::span<const std::int32_t> played,
                   std::int32_t teamCount) {
    std::int32_t minimum = kAboveAnyCounter;
    std::int32_t tie = kAboveAnyCounter;
    for (std::int32_t i = 0; i < teamCount; ++i) {
        const std::int32_t c = played[At(i)];
        if (c < minimum) {
            // `tie` is deliberately left alone when the minimum drops. It keeps only the latest
            // shared value: in (2,2,1,1) it moves from 2 to 1, so just the last two teams qualify.
            minimum = c;
        } else if (c == minimum) {
            tie = minimum;
        }
    }
    const std::int32_t own = played[At(team)];
    return own == minimum || own == tie;
}

std::int32_t SoleLeastPlayed(std::span<const std::int32_t> played, std::int32_t teamCount) {
    std::int32_t minimum = kAboveAnyCounter;
    std::int32_t ties = 0;
    std::int32_t candidate = kNoTeam;
    for (std::int32_t i = 0; i < teamCount; ++i) {
        const std::int32_t c = played[At(i)];
        if (c < minimum) {
            minimum = c;
            // A new minimum restarts the count: (1,0,2) yields team 1, while (0,1,0) ends with two
            // ties and yields kNoTeam.
            ties = 1;
            candidate = i;
        } else if (c == minimum) {
            ++ties;
        }
    }
    return ties == 1 ? candidate : kNoTeam;
}

}  // namespace sferandi
