// Clauses implied by the shared grounds, stated on the graph of partner
// numbers rather than team by team: they hold whichever constraints are in
// force, and only spare the solver from trying every club on every number.

#include "NumberingModel.h"

#include <algorithm>
#include <bit>
#include <map>

namespace sferandi {

namespace {

std::size_t At(std::int32_t i) { return static_cast<std::size_t>(i); }

// The lengths of the rings the partner numbers form: with an odd count,
// one ring through every number; otherwise none.
std::vector<std::int32_t> RingLengths(std::int32_t teams, const BergerVenues& venues) {
    std::vector<std::int32_t> lengths;
    NumberSet seen = 0;
    for (std::int32_t start = 1; start <= teams; ++start) {
        if ((seen & NumberBit(start)) != 0) {
            continue;
        }
        bool ring = true;
        std::int32_t size = 0;
        for (NumberSet front = NumberBit(start); front != 0;) {
            const std::int32_t number = std::countr_zero(front) + 1;
            front &= front - 1;
            if ((seen & NumberBit(number)) != 0) {
                continue;
            }
            seen |= NumberBit(number);
            ++size;
            const NumberSet partners = venues.partners[At(number - 1)];
            ring = ring && std::popcount(partners) == 2;
            front |= partners & ~seen;
        }
        if (ring) {
            lengths.push_back(size);
        }
    }
    return lengths;
}

}  // namespace

// Two limits the partner numbers set on the clubs linked by shared grounds,
// whichever numbers they take. A club's neighbours take distinct partners
// of its number, and no number has more than two: at most that many of its
// links can hold at once. And clubs linked round a ring take numbers round
// a ring of partners, so a ring of another length never holds whole. Both
// stated, a club named with three neighbours or four clubs round a ring are
// refused at once rather than by trying them on every number.
void NumberingModel::BoundNeighbours(std::span<const NumberingConstraint> constraints,
                                     const BergerVenues& venues) {
    std::int32_t room = 0;
    for (std::int32_t number = 1; number <= teams_; ++number) {
        room = std::max(room, std::popcount(venues.partners[At(number - 1)]));
    }
    // linked[club][neighbour]: the link between them is in force.
    const auto neighbours = NeighboursOf(constraints);
    std::vector<std::map<std::int32_t, int>> linked(At(teams_));
    for (std::int32_t club = 0; club < teams_; ++club) {
        std::vector<int> links;
        for (const auto& [neighbour, selectors] : neighbours[At(club)]) {
            int& link = linked[At(club)][neighbour];
            if (neighbour < club) {
                link = linked[At(neighbour)][club];
            } else {
                link = next_++;
                for (const int selector : selectors) {
                    AddClause({-selector, link});
                }
            }
            links.push_back(link);
        }
        AtMost(links, room);
    }

    // One ring for each link that closes one in a spanning forest of the
    // links: the rings the other rings are made of.
    const std::vector<std::int32_t> lengths = RingLengths(teams_, venues);
    std::vector<std::int32_t> parent(At(teams_), -1);
    std::vector<std::int32_t> depth(At(teams_), -1);
    for (std::int32_t root = 0; root < teams_; ++root) {
        if (depth[At(root)] >= 0) {
            continue;
        }
        depth[At(root)] = 0;
        std::vector<std::int32_t> queue{root};
        for (std::size_t next = 0; next < queue.size(); ++next) {
            const std::int32_t club = queue[next];
            for (const auto& [neighbour, link] : linked[At(club)]) {
                if (depth[At(neighbour)] < 0) {
                    depth[At(neighbour)] = depth[At(club)] + 1;
                    parent[At(neighbour)] = club;
                    queue.push_back(neighbour);
                    continue;
                }
                if (neighbour < club || parent[At(club)] == neighbour ||
                    parent[At(neighbour)] == club) {
                    continue;  // a tree link, or a closing one seen from its other end
                }
                // The ring: up from both ends to where their paths meet.
                std::vector<int> ring{-link};
                for (std::int32_t a = club, b = neighbour; a != b;) {
                    std::int32_t& deeper = depth[At(a)] >= depth[At(b)] ? a : b;
                    ring.push_back(-linked[At(deeper)][parent[At(deeper)]]);
                    deeper = parent[At(deeper)];
                }
                if (std::ranges::count(lengths, static_cast<std::int32_t>(ring.size())) == 0) {
                    clauses_.insert(clauses_.end(), ring.begin(), ring.end());
                    clauses_.push_back(0);
                }
            }
        }
    }
}

std::vector<std::map<std::int32_t, std::vector<int>>> NumberingModel::NeighboursOf(
    std::span<const NumberingConstraint> constraints) const {
    std::vector<std::map<std::int32_t, std::vector<int>>> links(At(teams_));
    for (std::size_t i = 0; i < constraints.size(); ++i) {
        const NumberingConstraint& c = constraints[i];
        if (c.kind == NumberingConstraint::Kind::kSharedGround && c.team != c.value) {
            links[At(c.team)][c.value].push_back(Selector(i));
            links[At(c.value)][c.team].push_back(Selector(i));
        }
    }
    return links;
}

// Clubs sharing grounds take numbers along the partners' edges; when they
// nearly fill them (many pairs between fixed numbers, say), whether they
// fit is a question of tiling runs of the ring. An edge variable says the
// clubs on its two numbers share a ground; each number then has as many
// such edges as its club has neighbours, and along a run the edges follow
// from one another by propagation alone.
void NumberingModel::LinkPartnerEdges(std::span<const NumberingConstraint> constraints,
                                      const BergerVenues& venues) {
    const auto links = NeighboursOf(constraints);

    std::map<std::pair<std::int32_t, std::int32_t>, int> edges;
    const auto edge = [&](std::int32_t a, std::int32_t b) {
        const auto key = std::minmax(a, b);
        const auto [at, fresh] = edges.try_emplace({key.first, key.second}, next_);
        next_ += fresh ? 1 : 0;
        return at->second;
    };
    const auto partnersOf = [&](std::int32_t number) {
        std::vector<std::int32_t> partners;
        for (NumberSet set = venues.partners[At(number - 1)]; set != 0; set &= set - 1) {
            partners.push_back(std::countr_zero(set) + 1);
        }
        return partners;
    };

    for (std::int32_t number = 1; number <= teams_; ++number) {
        const std::vector<std::int32_t> partners = partnersOf(number);
        std::vector<int> incident;
        for (const std::int32_t partner : partners) {
            incident.push_back(edge(number, partner));
        }
        // A club with a neighbour has an edge, with two neighbours two.
        const int linked = next_++;
        const int twice = next_++;
        clauses_.push_back(-linked);
        clauses_.insert(clauses_.end(), incident.begin(), incident.end());
        clauses_.push_back(0);
        // (The table gives no number more than two partners.)
        for (const int e : incident) {
            AddClause({-twice, e});
        }
        if (incident.size() != 2) {
            AddClause({-twice});
        }
        // An edge needs clubs with neighbours at both ends; two edges a club
        // with two neighbours.
        std::vector<int> withLinks{};
        std::vector<int> withTwo{};
        std::vector<int> otherwise{linked, NumberLeftFree(number)};
        for (const std::int32_t team : teamOfSlot_) {
            const auto& neighbours = links[At(team)];
            const int here = TeamTakes(team, number);
            if (neighbours.empty()) {
                otherwise.push_back(here);
                continue;
            }
            withLinks.push_back(here);
            // The club here, with every constraint linking it left out.
            const int alone = next_++;
            otherwise.push_back(alone);
            AddClause({-alone, here});
            for (auto n = neighbours.begin(); n != neighbours.end(); ++n) {
                for (const int selector : n->second) {
                    AddClause({-alone, -selector});
                    AddClause({-selector, -here, linked});
                    // Three neighbours or more never fit: no count needed.
                    for (auto m = std::next(n); neighbours.size() == 2 && m != neighbours.end();
                         ++m) {
                        for (const int other : m->second) {
                            AddClause({-selector, -other, -here, twice});
                        }
                    }
                    // Its neighbour on a partner number: their edge is used.
                    for (const std::int32_t partner : partners) {
                        AddClause({-selector, -here, -TeamTakes(n->first, partner),
                                   edge(number, partner)});
                    }
                }
            }
            if (neighbours.size() >= 2) {
                withTwo.push_back(here);
            }
        }
        for (const int e : incident) {
            clauses_.push_back(-e);
            clauses_.insert(clauses_.end(), withLinks.begin(), withLinks.end());
            clauses_.push_back(0);
        }
        for (std::size_t i = 0; i < incident.size(); ++i) {
            for (std::size_t j = i + 1; j < incident.size(); ++j) {
                clauses_.push_back(-incident[i]);
                clauses_.push_back(-incident[j]);
                clauses_.insert(clauses_.end(), withTwo.begin(), withTwo.end());
                clauses_.push_back(0);
            }
        }
        // A number whose club has no neighbour holds a team without shared
        // grounds, a club whose shared grounds are all left out, or none
        // with a constraint.
        clauses_.insert(clauses_.end(), otherwise.begin(), otherwise.end());
        clauses_.push_back(0);
    }
}

}  // namespace sferandi
