// Clauses implied by chains of clubs sharing grounds, stated on where a
// whole chain can lie: clubs linked in a path take numbers along a path of
// partner numbers, one club after the other, so a chain of k clubs has at
// most two placements per number it can start on. One variable per
// placement lets a day that bars one club's number bar the placements
// through it, and with them every other club's number they alone allowed:
// which chains fit together follows by propagation, where club by club
// the solver would find it only by trying.

#include "NumberingModel.h"

#include <bit>
#include <map>

namespace sferandi {

namespace {

std::size_t At(std::int32_t i) { return static_cast<std::size_t>(i); }

// Chains shorter than this gain nothing: a pair's placements are its edge.
constexpr std::size_t kShortestChain = 3;

// The chain of clubs from `end`, a club with one neighbour, with the
// selector of each link; empty unless the clubs form a path of which each
// link is one constraint.
std::pair<std::vector<std::int32_t>, std::vector<int>> ChainFrom(
    std::int32_t end, const std::vector<std::map<std::int32_t, std::vector<int>>>& neighbours) {
    std::vector<std::int32_t> clubs{end};
    std::vector<int> selectors;
    for (std::int32_t previous = -1, club = end;;) {
        const auto& links = neighbours[At(club)];
        if (links.size() > 2) {
            return {};
        }
        std::int32_t next = -1;
        for (const auto& [neighbour, linking] : links) {
            if (neighbour != previous) {
                if (linking.size() != 1) {
                    return {};
                }
                next = neighbour;
                selectors.push_back(linking.front());
            }
        }
        if (next < 0) {
            return {clubs, selectors};
        }
        if (next == end) {
            return {};  // a ring
        }
        clubs.push_back(next);
        previous = club;
        club = next;
    }
}

// Every walk of `length` distinct numbers along the partners, from each
// number and in each direction.
std::vector<std::vector<std::int32_t>> WalksOf(std::size_t length, std::int32_t teams,
                                               const BergerVenues& venues) {
    std::vector<std::vector<std::int32_t>> walks;
    for (std::int32_t start = 1; start <= teams; ++start) {
        for (NumberSet first = venues.partners[At(start - 1)]; first != 0; first &= first - 1) {
            std::vector<std::int32_t> walk{start, std::countr_zero(first) + 1};
            NumberSet used = NumberBit(start) | NumberBit(walk.back());
            while (walk.size() < length) {
                const NumberSet next = venues.partners[At(walk.back() - 1)] & ~used;
                if (next == 0) {
                    break;
                }
                walk.push_back(std::countr_zero(next) + 1);  // at most one left
                used |= NumberBit(walk.back());
            }
            if (walk.size() == length) {
                walks.push_back(std::move(walk));
            }
        }
    }
    return walks;
}

}  // namespace

void NumberingModel::PlaceChains(std::span<const NumberingConstraint> constraints,
                                 const BergerVenues& venues) {
    const auto neighbours = NeighboursOf(constraints);
    for (std::int32_t end = 0; end < teams_; ++end) {
        if (neighbours[At(end)].size() != 1) {
            continue;
        }
        const auto [clubs, selectors] = ChainFrom(end, neighbours);
        // Each chain once, from its end with the lower index.
        if (clubs.size() < kShortestChain || clubs.back() < end) {
            continue;
        }
        const auto walks = WalksOf(clubs.size(), teams_, venues);
        // With every link in force, the chain lies on one of the walks...
        std::vector<int> placements;
        for (const int selector : selectors) {
            clauses_.push_back(-selector);
        }
        for (std::size_t w = 0; w < walks.size(); ++w) {
            placements.push_back(next_++);
            clauses_.push_back(placements.back());
        }
        clauses_.push_back(0);
        // ...each walk puts each club on its number...
        std::map<std::pair<std::size_t, std::int32_t>, std::vector<int>> through;
        for (std::size_t w = 0; w < walks.size(); ++w) {
            for (std::size_t i = 0; i < clubs.size(); ++i) {
                AddClause({-placements[w], TeamTakes(clubs[i], walks[w][i])});
                through[{i, walks[w][i]}].push_back(placements[w]);
            }
        }
        // ...and a club's number, with every link in force, is on a walk.
        for (std::size_t i = 0; i < clubs.size(); ++i) {
            for (std::int32_t number = 1; number <= teams_; ++number) {
                for (const int selector : selectors) {
                    clauses_.push_back(-selector);
                }
                clauses_.push_back(-TeamTakes(clubs[i], number));
                const auto at = through.find({i, number});
                if (at != through.end()) {
                    clauses_.insert(clauses_.end(), at->second.begin(), at->second.end());
                }
                clauses_.push_back(0);
            }
        }
    }
}

}  // namespace sferandi
