#pragma once

// The working state of one calendar run: the championship's counts, every
// pairing of two teams in a fixed order, and what has been committed so far.
// Teams are known only by index (their position in the ordered name list).

#include <array>
#include <cstdint>
#include <span>

namespace sferandi {

inline constexpr std::int32_t kMinTeams = 2;
inline constexpr std::int32_t kMaxTeams = 40;
inline constexpr std::int32_t kMaxMatches = kMaxTeams * (kMaxTeams - 1) / 2;  // 780
inline constexpr std::int32_t kMaxMatchesPerMatchday = kMaxTeams / 2;          // 20
inline constexpr std::int32_t kNoTeam = -1;

struct Pairing {
    std::int32_t first;   // always the lower team index
    std::int32_t second;
    friend bool operator==(const Pairing&, const Pairing&) = default;
};

// The three counts of a championship of n teams, in the order they are
// derived: matches, matches per matchday, matchdays.
struct ChampionshipCounts {
    std::int32_t matchCount;
    std::int32_t matchesPerMatchday;
    std::int32_t matchdayCount;
    friend bool operator==(const ChampionshipCounts&, const ChampionshipCounts&) = default;
};

// Requires kMinTeams <= teamCount <= kMaxTeams.
ChampionshipCounts CountsFor(std::int32_t teamCount);

// Match index of the pairing (first, second) with first < second: its
// position in the pair table.
constexpr std::int32_t MatchIndexOf(std::int32_t teamCount, std::int32_t first,
                                    std::int32_t second) {
    return first * (2 * teamCount - first - 1) / 2 + (second - first - 1);
}

class FixtureTable {
public:
    // Requires kMinTeams <= teamCount <= kMaxTeams; the caller checks.
    explicit FixtureTable(std::int32_t teamCount);

    std::int32_t TeamCount() const { return teamCount_; }
    const ChampionshipCounts& Counts() const { return counts_; }
    std::int32_t MatchCount() const { return counts_.matchCount; }
    std::int32_t MatchesPerMatchday() const { return counts_.matchesPerMatchday; }
    std::int32_t MatchdayCount() const { return counts_.matchdayCount; }

    const Pairing& PairingOf(std::int32_t match) const { return pairs_[Index(match)]; }

    // Matches committed per team so far; only the first TeamCount() entries.
    std::span<const std::int32_t> PlayedCounters() const {
        return std::span(played_).first(Index(teamCount_));
    }
    // Committed match indices in commit order.
    std::span<const std::int32_t> PlacedList() const {
        return std::span(placed_).first(Index(placedCount_));
    }
    std::int32_t PlacedCount() const { return placedCount_; }

    // Constant-time equivalent of IsMatchPlaced over PlacedList().
    bool Placed(std::int32_t match) const { return isPlaced_[Index(match)]; }

    // Appends the match to the placed list and counts it for both teams.
    void Commit(std::int32_t match);

private:
    static std::size_t Index(std::int32_t i) { return static_cast<std::size_t>(i); }

    std::int32_t teamCount_;
    ChampionshipCounts counts_;
    std::array<Pairing, kMaxMatches> pairs_{};
    std::array<std::int32_t, kMaxTeams> played_{};
    std::array<std::int32_t, kMaxMatches> placed_{};
    std::int32_t placedCount_ = 0;
    std::array<bool, kMaxMatches> isPlaced_{};
};

// The four tests that decide the matchday builder's choices, in their
// reference form: each a pure function of its arguments. The builder itself
// answers them from cached arrays (FixtureTable::Placed, its per-matchday
// flags); the tests hold those answers to these functions. The two
// membership tests look only at the first `count` entries.
bool IsMatchPlaced(std::int32_t match, std::span<const std::int32_t> placed,
                   std::int32_t count);
bool IsTeamPlaying(std::int32_t team, std::span<const std::int32_t> matchdayTeams,
                   std::int32_t count);

// A team counts as least played when its counter equals the minimum, or
// equals the last value that two teams shared as running minimum before the
// scan reached a strictly smaller one. The second clause makes the answer
// depend on team order ((1,1,0): all three; (0,1,1): team 0 alone), and the
// calendars depend on it: a plain "equals the minimum" test builds different
// calendars for five and seven teams.
bool IsLeastPlayed(std::int32_t team, std::span<const std::int32_t> played,
                   std::int32_t teamCount);

// The index of the one team holding the smallest counter, or kNoTeam when two
// or more share it.
std::int32_t SoleLeastPlayed(std::span<const std::int32_t> played, std::int32_t teamCount);

}  // namespace sferandi
