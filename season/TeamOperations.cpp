/*
 * Edits a season's list of teams while keeping everything that refers to a team in step.
 * Constraints, grounds and home kick-offs point to teams by index, so removing or moving a team
 * renumbers them, while adding or renaming one leaves indices alone. Identities run parallel to
 * the team list, and each edit fixes them before it touches that list.
 */
#include "TeamOperations.h"

#include <QUuid>
#include <algorithm>

#include "Identity.h"

namespace sferandi::season {

namespace {

using Kind = SeasonConstraint::Kind;

// A constraint's value is a team index only for kSharedGround. For other kinds it must be neither
// compared with a team nor renumbered.
bool NamesTeam(const SeasonConstraint& constraint, std::int32_t team) {
    return constraint.team == team ||
           (constraint.kind == Kind::kSharedGround && constraint.value == team);
}

// Applies `newIndex` to every team a constraint names.
template <typename Map>
void Renumber(SeasonSpec& asked, Map newIndex) {
    for (auto& constraint : asked.constraints) {
        constraint.team = newIndex(constraint.team);
        if (constraint.kind == Kind::kSharedGround) {
            constraint.value = newIndex(constraint.value);
        }
    }
    // The clubs' grounds and home kick-offs follow their teams too.
    for (auto& ground : asked.grounds) {
        ground.team = newIndex(ground.team);
    }
    for (auto& own : asked.homeKickOffs) {
        own.team = newIndex(own.team);
    }
}

// Every club known by its identity before the list changes, so that the
// identities move with their clubs.
void FixClubs(SeasonSpec& asked) { asked.clubIds = ClubIdentities(asked); }

}  // namespace

void AddTeam(SeasonSpec& asked, std::string name) {
    FixClubs(asked);
    asked.teams.push_back(std::move(name));
    // A new club, even with the name another one had: an identity of its own.
    asked.clubIds.push_back(QUuid::createUuid());
}

// Identities are fixed while the old name is still in place, so the club keeps its own under the
// new name.
void RenameTeam(SeasonSpec& asked, std::size_t team, std::string name) {
    FixClubs(asked);
    asked.teams.at(team) = std::move(name);
}

// `team` must be a valid index, since the erasures do not check it.
void RemoveTeam(SeasonSpec& asked, std::size_t team) {
    const auto removed = static_cast<std::int32_t>(team);
    FixClubs(asked);
    asked.teams.erase(asked.teams.begin() + static_cast<std::ptrdiff_t>(team));
    asked.clubIds.erase(asked.clubIds.begin() + static_cast<std::ptrdiff_t>(team));
    // A shared ground goes when either of its two teams does. These erasures must precede the
    // renumbering: with team 2 removed, entries of team 3 become 2 and would be erased as well.
    std::erase_if(asked.constraints, [removed](const SeasonConstraint& constraint) {
        return NamesTeam(constraint, removed);
    });
    std::erase_if(asked.grounds, [removed](const auto& ground) { return ground.team == removed; });
    std::erase_if(asked.homeKickOffs, [removed](const auto& own) { return own.team == removed; });
    Renumber(asked, [removed](std::int32_t index) { return index > removed ? index - 1 : index; });
}

// Uses the same tests as RemoveTeam, so it tells what a removal would take away. A constraint
// counts once even if it names the team twice.
TeamBelongings BelongingsOf(const SeasonSpec& asked, std::size_t team) {
    const auto index = static_cast<std::int32_t>(team);
    TeamBelongings belongings;
    belongings.constraints = static_cast<int>(std::count_if(
        asked.constraints.begin(), asked.constraints.end(),
        [index](const SeasonConstraint& constraint) { return NamesTeam(constraint, index); }));
    belongings.ground = std::any_of(asked.grounds.begin(), asked.grounds.end(),
                                    [index](const auto& ground) { return ground.team == index; });
    belongings.kickOff = std::any_of(asked.homeKickOffs.begin(), asked.homeKickOffs.end(),
                                     [index](const auto& own) { return own.team == index; });
    return belongings;
}

void MoveTeam(SeasonSpec& asked, std::size_t from, std::size_t to) {
    // Nothing moves, so the season is left wholly unchanged, identities included.
    if (from == to) {
        return;
    }
    FixClubs(asked);
    const auto rotate = [from, to](auto& list) {
        const auto first = list.begin();
        if (from < to) {
            // Moving 0 to 2 turns A B C D into B C A D: the teams in between slide back one place.
            std::rotate(first + static_cast<std::ptrdiff_t>(from),
                        first + static_cast<std::ptrdiff_t>(from) + 1,
                        first + static_cast<std::ptrdiff_t>(to) + 1);
        } else {
            // Moving 2 to 0 turns A B C D into C A B D: the teams in between slide forward one
            // place.
            std::rotate(first + static_cast<std::ptrdiff_t>(to),
                        first + static_cast<std::ptrdiff_t>(from),
                        first + static_cast<std::ptrdiff_t>(from) + 1);
        }
    };
    rotate(asked.teams);
    rotate(asked.clubIds);
    const auto moved = static_cast<std::int32_t>(from);
    const auto target = static_cast<std::int32_t>(to);
    // The same move expressed on indices, which must match the rotation exactly. For 0 to 2, index
    // 0 becomes 2, 1 becomes 0, 2 becomes 1 and 3 stays.
    Renumber(asked, [moved, target](std::int32_t index) {
        if (index == moved) {
            return target;
        }
        if (moved < target && index > moved && index <= target) {
            return index - 1;
        }
        // For 2 to 0, index 0 becomes 1 and 1 becomes 2; index 2 itself was answered above.
        if (target < moved && index >= target && index < moved) {
            return index + 1;
        }
        return index;
    });
}

}  // namespace sferandi::season
