// The clauses that follow from the model without changing its solutions:
// they only let the solver see at once what it would otherwise find by
// trying arrangement after arrangement.

#include "NumberingModel.h"

#include <cadical.hpp>

#include <algorithm>
#include <bit>
#include <functional>

namespace sferandi {

namespace {

std::size_t At(std::int32_t i) { return static_cast<std::size_t>(i); }

// Unions of two sets are looked at among this many distinct sets at most,
// and this many of the most crowded sets get a counter: that keeps the
// model small when many matchdays are named. Each counter is hundreds of
// clauses that every propagation walks through; past the few most crowded
// sets they slowed the search more than they cut it (sixteen took the
// slowest sets of the hunt half as long again as six).
constexpr std::size_t kMostSetsPaired = 24;
constexpr std::size_t kMostCounters = 6;

}  // namespace

// Hall's condition, stated for the sets of numbers where the constraints
// crowd teams: no more teams can take numbers in a set than it holds, less
// the numbers of the set left to the teams without constraints. The
// solver cannot count, so without this it would prove a crowded set
// overfull by trying every way of filling it. Each set comes from one
// matchday's home or away numbers, from all that one team is allowed, or
// from two such sets together. When every number outside a set has its
// partners inside it, two clubs sharing a ground cannot both be outside:
// each such pair also counts.
void NumberingModel::BoundCrowdedSets(std::span<const NumberingConstraint> constraints,
                                      const BergerVenues& venues) {
    const NumberSet all = AllNumbers(teams_);
    std::vector<NumberSet> allowed(At(teams_), all);
    std::vector<NumberSet> sets;
    for (const NumberingConstraint& constraint : constraints) {
        NumberSet set = all;
        switch (constraint.kind) {
            case NumberingConstraint::Kind::kNumber:
                set = NumberBit(constraint.value);
                break;
            case NumberingConstraint::Kind::kAway:
                set = all & ~venues.homeOn[At(constraint.value - 1)];
                break;
            case NumberingConstraint::Kind::kHome:
                set = venues.homeOn[At(constraint.value - 1)];
                break;
            case NumberingConstraint::Kind::kSharedGround:
                continue;
        }
        allowed[At(constraint.team)] &= set;
        sets.push_back(set);
    }
    for (const NumberSet set : allowed) {
        sets.push_back(set);
    }
    std::ranges::sort(sets);
    sets.erase(std::unique(sets.begin(), sets.end()), sets.end());
    const std::size_t singles = sets.size();
    const std::size_t paired = std::min(singles, kMostSetsPaired);
    for (std::size_t i = 0; i < paired; ++i) {
        for (std::size_t j = i + 1; j < paired; ++j) {
            sets.push_back(sets[i] | sets[j]);
        }
    }

    // A team with no number left at all is a conflict of its own, not a
    // crowd. A set of one constraint can still fill up as the draw hands
    // the teams without constraints their numbers; a union is only worth a
    // counter when the constraints alone come close to filling it.
    const auto confined = [&](std::int32_t team, NumberSet set) {
        return allowed[At(team)] != 0 && (allowed[At(team)] & ~set) == 0;
    };
    const std::int32_t unconstrained = teams_ - static_cast<std::int32_t>(teamOfSlot_.size());
    struct Crowded {
        NumberSet set;
        std::int32_t excess;  // teams bound to the set beyond its room
        bool pairsCount;
    };
    std::vector<Crowded> crowded;
    for (std::size_t s = 0; s < sets.size(); ++s) {
        const NumberSet set = sets[s];
        const std::int32_t room = std::popcount(set);
        bool pairsCount = true;
        for (NumberSet outside = all & ~set; outside != 0; outside &= outside - 1) {
            pairsCount = pairsCount && (venues.partners[At(std::countr_zero(outside))] & ~set) == 0;
        }
        std::int32_t crowd = 0;
        for (const std::int32_t team : teamOfSlot_) {
            crowd += confined(team, set) ? 1 : 0;
        }
        for (const NumberingConstraint& constraint : constraints) {
            crowd += pairsCount && constraint.kind == NumberingConstraint::Kind::kSharedGround &&
                             !confined(constraint.team, set) && !confined(constraint.value, set)
                         ? 1
                         : 0;
        }
        const std::int32_t slack = 1 + (s < singles ? unconstrained : 0);
        if (room != 0 && set != all && crowd + slack >= room && crowd >= 2) {
            crowded.push_back({set, crowd - room, pairsCount});
        }
    }
    std::ranges::stable_sort(crowded, std::greater{}, &Crowded::excess);
    crowded.erase(std::unique(crowded.begin(), crowded.end(),
                              [](const Crowded& a, const Crowded& b) { return a.set == b.set; }),
                  crowded.end());
    if (crowded.size() > kMostCounters) {
        crowded.resize(kMostCounters);
    }

    for (const Crowded& chosen : crowded) {
        const NumberSet outsideSet = all & ~chosen.set;
        std::vector<int> inside(At(teams_), 0);
        for (const std::int32_t team : teamOfSlot_) {
            if ((allowed[At(team)] & chosen.set) == 0) {
                continue;  // never inside while its constraints hold
            }
            const int in = inside[At(team)] = next_++;
            clauses_.push_back(in);
            for (NumberSet outside = outsideSet; outside != 0; outside &= outside - 1) {
                clauses_.push_back(TeamTakes(team, std::countr_zero(outside) + 1));
            }
            clauses_.push_back(0);
            for (NumberSet outside = outsideSet; outside != 0; outside &= outside - 1) {
                AddClause({-in, -TeamTakes(team, std::countr_zero(outside) + 1)});
            }
        }
        for (std::size_t i = 0; i < constraints.size() && chosen.pairsCount; ++i) {
            const NumberingConstraint& constraint = constraints[i];
            const bool pair = constraint.kind == NumberingConstraint::Kind::kSharedGround &&
                              constraint.team != constraint.value;
            if (pair && inside[At(constraint.team)] != 0 && inside[At(constraint.value)] != 0) {
                AddClause({-Selector(i), inside[At(constraint.team)],
                           inside[At(constraint.value)]});
            }
        }
        std::erase(inside, 0);
        // A number left to the teams without constraints fills the set too.
        for (NumberSet numbers = chosen.set; numbers != 0; numbers &= numbers - 1) {
            inside.push_back(NumberLeftFree(std::countr_zero(numbers) + 1));
        }
        AtMost(inside, std::popcount(chosen.set));
    }
}

// A sequential counter: counts[i][j] holds when at least j + 1 of the
// first i + 1 literals hold.
void NumberingModel::AtMost(const std::vector<int>& literals, std::int32_t bound) {
    if (bound >= static_cast<std::int32_t>(literals.size())) {
        return;
    }
    if (bound <= 0) {
        for (const int literal : literals) {
            AddClause({-literal});
        }
        return;
    }
    const auto width = At(bound);
    std::vector<int> previous;
    for (std::size_t i = 0; i < literals.size(); ++i) {
        const int literal = literals[i];
        if (!previous.empty()) {
            AddClause({-literal, -previous[width - 1]});  // one too many
        }
        if (i + 1 == literals.size()) {
            break;
        }
        std::vector<int> counts(width);
        for (int& count : counts) {
            count = next_++;
        }
        AddClause({-literal, counts[0]});
        for (std::size_t j = 0; j < width; ++j) {
            if (!previous.empty()) {
                AddClause({-previous[j], counts[j]});
                if (j > 0) {
                    AddClause({-literal, -previous[j - 1], counts[j]});
                }
            } else if (j > 0) {
                AddClause({-counts[j]});
            }
        }
        previous = std::move(counts);
    }
}

// Of the numberings that differ only by interchangeable groups trading
// places or turning round, only one stays: a path's first club has a lower
// number than its last, and the first clubs of interchangeable groups come
// in increasing order. A group only counts while everything asked of it is
// in force and none of its clubs is placed; `untouched_` is assumed for
// those.
void NumberingModel::BreakSymmetries(const std::vector<InterchangeableGroup>& groups) {
    // noMoreThan[team][k]: the team's number is k or lower, for the first
    // clubs of the groups.
    std::vector<std::vector<int>> noMoreThan(At(teams_));
    const auto order = [&](std::int32_t team) {
        std::vector<int>& atMost = noMoreThan[At(team)];
        atMost.assign(At(teams_), 0);
        for (std::int32_t number = 1; number < teams_; ++number) {
            const int here = atMost[At(number)] = next_++;
            AddClause({-TeamTakes(team, number), here});
            if (number > 1) {
                const int before = atMost[At(number - 1)];
                AddClause({-before, here});
                AddClause({-here, before, TeamTakes(team, number)});
            } else {
                AddClause({-here, TeamTakes(team, number)});
            }
        }
    };
    // first's number < second's number, while both guards hold.
    const auto less = [&](std::int32_t first, std::int32_t second, int guard, int otherGuard) {
        for (std::int32_t number = 1; number <= teams_; ++number) {
            clauses_.push_back(-guard);
            if (otherGuard != guard) {
                clauses_.push_back(-otherGuard);
            }
            clauses_.push_back(-TeamTakes(second, number));
            if (number > 1) {
                clauses_.push_back(noMoreThan[At(first)][At(number - 1)]);
            }
            clauses_.push_back(0);
        }
    };

    std::vector<int> guards;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const InterchangeableGroup& group = groups[g];
        const int untouched = next_++;
        const int guard = next_++;
        untouched_.push_back({group.path, untouched});
        // guard == untouched and everything asked of the group in force.
        AddClause({-guard, untouched});
        std::vector<int> conditions{guard, -untouched};
        for (const std::size_t constraint : group.constraints) {
            AddClause({-guard, Selector(constraint)});
            conditions.push_back(-Selector(constraint));
        }
        for (const int literal : conditions) {
            clauses_.push_back(literal);
        }
        clauses_.push_back(0);
        guards.push_back(guard);
        order(group.path.front());
        if (group.path.size() > 1) {
            less(group.path.front(), group.path.back(), guard, guard);
        }
        for (std::size_t h = 0; h < g; ++h) {
            if (groups[h].key == group.key) {
                less(groups[h].path.front(), group.path.front(), guards[h], guard);
            }
        }
    }
}

}  // namespace sferandi
