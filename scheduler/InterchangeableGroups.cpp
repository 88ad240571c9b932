/*
 * Joins teams that share grounds into components with a union-find, then keeps the components
 * whose members the constraints leave interchangeable. One pass over the constraints fills a
 * TeamLinks per team and merges components; a second turns each component into a group with a key,
 * either a path of clubs or a lone team. Keys are counted only once all groups exist, because a
 * lone team stays only if another has the same key.
 */
#include "InterchangeableGroups.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <set>

namespace sferandi {

namespace {

std::size_t At(std::int32_t i) { return static_cast<std::size_t>(i); }

using Kind = NumberingConstraint::Kind;

struct TeamLinks {
    std::set<std::int32_t> neighbours;                   // by shared grounds
    // Sorted and without repeats, so two teams asked the same things in a different order get
    // equal keys.
    std::set<std::pair<std::int32_t, std::int32_t>> own;  // (kind, value) of the rest
    std::vector<std::size_t> constraints;
    bool loop = false;  // shares a ground with itself
};

// The clubs of a component along its path, or nothing when it is no path.
std::vector<std::int32_t> PathOf(const std::vector<std::int32_t>& members,
                                 const std::vector<TeamLinks>& teams) {
    std::size_t links = 0;
    std::int32_t end = -1;
    for (const std::int32_t team : members) {
        const TeamLinks& links_ = teams[At(team)];
        if (links_.loop || !links_.own.empty() || links_.neighbours.size() > 2) {
            return {};
        }
        links += links_.neighbours.size();
        end = links_.neighbours.size() == 1 ? team : end;
    }
    // The members are connected and have at most two neighbours each, so they form a path or a
    // ring. A path of 3 clubs counts 1 + 2 + 1 = 4 = 2 * (3 - 1) links; a ring of 3 counts 6 and
    // has no end.
    if (end < 0 || links != 2 * (members.size() - 1)) {
        return {};  // a ring
    }
    std::vector<std::int32_t> path;
    for (std::int32_t at = end, before = -1; at >= 0;) {
        path.push_back(at);
        std::int32_t next = -1;
        // At the far end the only neighbour is the club just left, so next stays -1 and the walk
        // stops.
        for (const std::int32_t neighbour : teams[At(at)].neighbours) {
            next = neighbour != before ? neighbour : next;
        }
        before = std::exchange(at, next);
    }
    return path;
}

}  // namespace

std::vector<InterchangeableGroup> InterchangeableGroups(const NumberingProblem& problem) {
    std::vector<TeamLinks> teams(At(problem.teamCount));
    std::vector<std::int32_t> component(At(problem.teamCount));
    std::iota(component.begin(), component.end(), 0);
    const auto root = [&](std::int32_t team) {
        while (component[At(team)] != team) {
            // Each step points the team at its grandparent, which shortens later lookups.
            team = component[At(team)] = component[At(component[At(team)])];
        }
        return team;
    };
    for (std::size_t i = 0; i < problem.constraints.size(); ++i) {
        const NumberingConstraint& constraint = problem.constraints[i];
        TeamLinks& team = teams[At(constraint.team)];
        // Filed under the constraint's first team only, so joining the lists along a path names
        // each position once.
        team.constraints.push_back(i);
        if (constraint.kind != Kind::kSharedGround) {
            team.own.insert({static_cast<std::int32_t>(constraint.kind), constraint.value});
        } else if (constraint.value == constraint.team) {
            team.loop = true;
        } else {
            team.neighbours.insert(constraint.value);
            teams[At(constraint.value)].neighbours.insert(constraint.team);
            component[At(root(constraint.team))] = root(constraint.value);
        }
    }

    std::map<std::int32_t, std::vector<std::int32_t>> members;
    for (std::int32_t team = 0; team < problem.teamCount; ++team) {
        members[root(team)].push_back(team);
    }
    std::vector<InterchangeableGroup> groups;
    for (const auto& [root_, group] : members) {
        InterchangeableGroup found;
        if (group.size() == 1) {
            const TeamLinks& team = teams[At(group.front())];
            if (team.own.empty() || team.loop) {
                continue;  // no constraint, or one no numbering meets
            }
            found.path = group;
            found.constraints = team.constraints;
            found.key.assign(team.own.begin(), team.own.end());
        } else {
            found.path = PathOf(group, teams);
            if (found.path.empty()) {
                continue;
            }
            for (const std::int32_t team : found.path) {
                const auto& links = teams[At(team)].constraints;
                found.constraints.insert(found.constraints.end(), links.begin(), links.end());
            }
            // Kinds are never negative, so -1 keeps a path's key apart from a lone team's.
            found.key = {{-1, static_cast<std::int32_t>(found.path.size())}};
        }
        groups.push_back(std::move(found));
    }
    // Alone, a team asked what no other team is asked has nothing to trade.
    std::map<std::vector<std::pair<std::int32_t, std::int32_t>>, std::int32_t> peers;
    for (const InterchangeableGroup& group : groups) {
        ++peers[group.key];
    }
    // A path stays even without a peer, since its clubs can already trade numbers among
    // themselves.
    std::erase_if(groups, [&](const InterchangeableGroup& group) {
        return group.path.size() == 1 && peers[group.key] < 2;
    });
    return groups;
}

}  // namespace sferandi
