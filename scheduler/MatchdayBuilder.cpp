#include "MatchdayBuilder.h"

#include "IndexAt.h"

namespace sferandi {

namespace {

// Everything one call works with. The played counters do not change until
// the final commit, so which teams are least played is worked out once per
// call; placed matches and playing teams are looked up in constant time.
class MatchdaySearch {
public:
    explicit MatchdaySearch(const FixtureTable& table) : table_(table) {
        const auto played = table.PlayedCounters();
        for (std::int32_t team = 0; team < table.TeamCount(); ++team) {
            leastPlayed_[At(team)] = IsLeastPlayed(team, played, table.TeamCount());
        }
        soleTeam_ = SoleLeastPlayed(played, table.TeamCount());
    }

    // Tries start index 0, 1, ... in turn; when every one fails, lifts the
    // opening rule and then the sole-team rule, each time starting over.
    bool Run() {
        for (;;) {
            for (std::int32_t start = 0; start < table_.MatchCount(); ++start) {
                if (Attempt(start)) {
                    return true;
                }
                ClearSelection();
            }
            if (openingLifted_ && soleTeam_ == kNoTeam) {
                return false;
            }
            if (!openingLifted_) {
                openingLifted_ = true;
            } else {
                soleTeam_ = kNoTeam;
            }
        }
    }

    const std::array<std::int32_t, kMaxMatchesPerMatchday>& Selected() const { return selected_; }
    std::int32_t SelectedCount() const { return selectedCount_; }
    bool Playing(std::int32_t team) const { return playing_[At(team)]; }

private:
    // One scan of the pair table from `start`. The sole team and the opening
    // flag it changes stay changed for later attempts of the same call.
    bool Attempt(std::int32_t start) {
        const std::int32_t matchCount = table_.MatchCount();
        std::int32_t m = start;
        while (m < matchCount) {
            if (!Admissible(m)) {
                ++m;
                continue;
            }
            const Pairing pairing = table_.PairingOf(m);
            Select(m, pairing);
            bool restart = false;
            if (soleTeam_ != kNoTeam) {
                soleTeam_ = kNoTeam;
                restart = true;
            }
            if (!openingLifted_ && BothLeastPlayed(pairing)) {
                openingLifted_ = true;
                restart = true;
            }
            if (selectedCount_ == table_.MatchesPerMatchday()) {
                return true;
            }
            m = restart ? start : m + 1;
        }
        return false;
    }

    bool Admissible(std::int32_t m) const {
        if (table_.Placed(m)) {
            return false;
        }
        const Pairing pairing = table_.PairingOf(m);
        if (soleTeam_ != kNoTeam) {
            // Sole-team rule: the one least-played team plays first.
            if (pairing.first != soleTeam_ && pairing.second != soleTeam_) {
                return false;
            }
        } else if (!openingLifted_ && !BothLeastPlayed(pairing)) {
            // Opening rule: nothing before a match between two least-played teams.
            return false;
        }
        return !playing_[At(pairing.first)] && !playing_[At(pairing.second)];
    }

    bool BothLeastPlayed(const Pairing& pairing) const {
        return leastPlayed_[At(pairing.first)] && leastPlayed_[At(pairing.second)];
    }

    void Select(std::int32_t m, const Pairing& pairing) {
        selected_[At(selectedCount_++)] = m;
        playing_[At(pairing.first)] = true;
        playing_[At(pairing.second)] = true;
    }

    void ClearSelection() {
        for (std::int32_t i = 0; i < selectedCount_; ++i) {
            const Pairing& pairing = table_.PairingOf(selected_[At(i)]);
            playing_[At(pairing.first)] = false;
            playing_[At(pairing.second)] = false;
        }
        selectedCount_ = 0;
    }

    const FixtureTable& table_;
    std::array<bool, kMaxTeams> leastPlayed_{};
    std::array<bool, kMaxTeams> playing_{};
    std::array<std::int32_t, kMaxMatchesPerMatchday> selected_{};
    std::int32_t selectedCount_ = 0;
    std::int32_t soleTeam_ = kNoTeam;
    bool openingLifted_ = false;
};

}  // namespace

Matchday BuildMatchday(FixtureTable& table) {
    Matchday result;
    MatchdaySearch search(table);
    if (!search.Run()) {
        return result;
    }
    result.complete = true;
    result.selected = search.Selected();
    result.selectedCount = search.SelectedCount();
    for (const std::int32_t match : result.Matches()) {
        table.Commit(match);
    }
    if (table.TeamCount() % 2 != 0) {
        for (std::int32_t team = 0; team < table.TeamCount(); ++team) {
            if (!search.Playing(team)) {
                result.restingTeam = team;
                break;
            }
        }
    }
    return result;
}

}  // namespace sferandi
