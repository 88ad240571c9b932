#pragma once

// Per-team counts that show whether a calendar is fair on venues: home and
// away matches, rests, breaks (two matches in a row at the same venue) and
// the longest run at one venue. Rests are skipped: a team that plays away,
// rests and plays away again has a break.

#include <array>
#include <cstdint>
#include <span>

#include "FixtureTable.h"
#include "Matchday.h"

namespace sferandi {

struct TeamVenues {
    std::int32_t home = 0;
    std::int32_t away = 0;
    std::int32_t rests = 0;
    std::int32_t breaks = 0;
    std::int32_t longestRun = 0;  // matches in a row at one venue
    friend bool operator==(const TeamVenues&, const TeamVenues&) = default;
};

class VenueTally {
public:
    explicit VenueTally(std::int32_t teamCount = 0) { Reset(teamCount); }

    void Reset(std::int32_t teamCount);
    // Counts the matchday's matches and its resting team, in calendar order.
    void Add(const Matchday& matchday, const FixtureTable& table);
    // The same one match, and one rest, at a time: each matchday's matches
    // and rest before the next matchday's.
    void AddMatch(MatchSides sides);
    void AddRest(std::int32_t team);

    std::span<const TeamVenues> Teams() const {
        return std::span(teams_).first(static_cast<std::size_t>(teamCount_));
    }
    std::int32_t TotalBreaks() const;

private:
    enum class Venue : std::uint8_t { kNone, kHome, kAway };
    void Played(std::int32_t team, Venue venue);

    std::int32_t teamCount_ = 0;
    std::array<TeamVenues, kMaxTeams> teams_{};
    std::array<Venue, kMaxTeams> last_{};
    std::array<std::int32_t, kMaxTeams> run_{};
};

}  // namespace sferandi
