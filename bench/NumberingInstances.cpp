/*
 * Builds random numbering problems for benchmarks and for hunting slow cases. DrawInstance seeds
 * one Dice and passes it by reference to the function of the chosen family, which starts from a
 * shared frame and appends constraints to it. Teams count from 0, while numbers and matchdays
 * count from 1. Each draw moves the generator on, so adding, removing or reordering a draw changes
 * what existing seeds produce. Nothing here checks that a set can be met, and some sets cannot.
 */
#include "NumberingInstances.h"

#include <algorithm>
#include <bit>
#include <random>

#include "BergerDraw.h"
#include "BergerVenues.h"
#include "FixtureTable.h"

namespace sferandi::bench {

namespace {

// The one source of chance for an instance. Pass it by reference: a copy would repeat the same
// draws in two places.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : generator_(seed) {}

    // Uniform in low..high.
    std::int32_t Between(std::int32_t low, std::int32_t high) {
        // Both ends count, so the width is high - low + 1 and low must not exceed high.
        // Between(-3, 2) draws one of 6 values, 0 to 5, and shifts it to -3 to 2.
        return low + static_cast<std::int32_t>(
                         UniformBelow(generator_, static_cast<std::uint64_t>(high - low + 1)));
    }
    bool Chance(std::int32_t percent) { return Between(1, 100) <= percent; }
    std::uint64_t Seed() { return generator_(); }

private:
    std::mt19937_64 generator_;
};

// Count, legs and draw, the part every family shares. Odd counts come more
// often: their partner numbers form one long cycle, the hardest shape.
NumberingProblem Frame(Dice& dice, std::int32_t fewest = 16) {
    NumberingProblem problem;
    problem.teamCount = dice.Between(fewest, kMaxTeams);
    // Chance comes first in the test, so it uses a draw even when the count is already odd. An
    // even 16 can drop to 15, so the smallest count may be one below an even `fewest`.
    if (dice.Chance(60) && problem.teamCount % 2 == 0) {
        --problem.teamCount;
    }
    const std::int32_t leg = dice.Between(0, 2);
    problem.returnLeg = leg == 0 ? ReturnLeg::kNone : leg == 1 ? ReturnLeg::kMirrored : ReturnLeg::kFide;
    // Half the problems keep an empty draw order, which SolveUncapped reads as teams 0, 1, 2 and
    // so on. The order is drawn only after the count is final, since it must list exactly those
    // teams.
    if (dice.Chance(50)) {
        problem.drawOrder = DrawOrder(problem.teamCount, dice.Seed());
    }
    return problem;
}

// Days run from 1 to this count, so the return leg must be settled before any day is drawn. Where
// one leg has 15 matchdays, a return leg makes it 30.
std::int32_t DayCount(const NumberingProblem& problem) {
    return CountsFor(problem.teamCount).matchdayCount *
           (problem.returnLeg == ReturnLeg::kNone ? 1 : 2);
}

// Teams not yet in any group, handed out one at a time in random order.
class TeamPool {
public:
    TeamPool(Dice& dice, std::int32_t teamCount) : teams_(DrawOrder(teamCount, dice.Seed())) {}
    bool Empty() const { return next_ == teams_.size(); }
    std::size_t Left() const { return teams_.size() - next_; }
    // Does not check for an empty pool, so callers test Empty first. The index only moves forward,
    // so no team comes out twice.
    std::int32_t Take() { return teams_[next_++]; }

private:
    std::vector<std::int32_t> teams_;
    std::size_t next_ = 0;
};

std::int32_t AnyTeam(Dice& dice, const NumberingProblem& problem) {
    return dice.Between(0, problem.teamCount - 1);
}

// Does not look at earlier constraints: a team can be asked to be both at home and away on the
// same day, which no numbering meets.
void AddDay(Dice& dice, NumberingProblem& problem, std::int32_t team) {
    const std::int32_t day = dice.Between(1, DayCount(problem));
    problem.constraints.push_back(dice.Chance(50) ? HomeOn(team, day) : AwayOn(team, day));
}

// A group of `size` clubs from the pool along a path, closed into a ring
// when asked; fewer when the pool runs dry.
void AddGroup(TeamPool& pool, NumberingProblem& problem, std::int32_t size, bool ring) {
    std::vector<std::int32_t> group;
    while (static_cast<std::int32_t>(group.size()) < size && !pool.Empty()) {
        group.push_back(pool.Take());
    }
    // Links neighbours only: clubs a, b, c, d give ab, bc and cd. A lone club gives no link but
    // has still left the pool.
    for (std::size_t i = 1; i < group.size(); ++i) {
        problem.constraints.push_back(SharedGround(group[i - 1], group[i]));
    }
    // With two clubs the closing link would only repeat their single link backwards.
    if (ring && group.size() >= 3) {
        problem.constraints.push_back(SharedGround(group.back(), group.front()));
    }
}

NumberingProblem Ring(Dice& dice) {
    NumberingProblem problem = Frame(dice);
    TeamPool pool(dice, problem.teamCount);
    const std::int32_t rings = dice.Between(1, 2);
    // Both rings draw from one pool, so they have no club in common. The days below may fall on
    // any team, in a ring or not.
    for (std::int32_t r = 0; r < rings; ++r) {
        AddGroup(pool, problem, dice.Between(3, 7), true);
    }
    const std::int32_t days = dice.Between(3, 9);
    for (std::int32_t d = 0; d < days; ++d) {
        problem.constraints.push_back(
            HomeOn(AnyTeam(dice, problem), dice.Between(1, DayCount(problem))));
    }
    return problem;
}

NumberingProblem Random(Dice& dice) {
    NumberingProblem problem = Frame(dice);
    const std::int32_t count = dice.Between(10, 60);
    for (std::int32_t i = 0; i < count; ++i) {
        const std::int32_t team = AnyTeam(dice, problem);
        const std::int32_t kind = dice.Between(1, 100);
        // Of 100 values, 40 give a shared ground, 50 a day and 10 a fixed number.
        if (kind <= 40) {
            std::int32_t other = AnyTeam(dice, problem);
            // A club paired with itself would make the whole set impossible, so the next team
            // steps in, wrapping at the end: with 16 teams, 15 pairs with 0.
            if (other == team) {
                other = (team + 1) % problem.teamCount;
            }
            problem.constraints.push_back(SharedGround(team, other));
        } else if (kind <= 90) {
            AddDay(dice, problem, team);
        } else {
            problem.constraints.push_back(FixedNumber(team, dice.Between(1, problem.teamCount)));
        }
    }
    return problem;
}

NumberingProblem Chains(Dice& dice) {
    NumberingProblem problem = Frame(dice);
    TeamPool pool(dice, problem.teamCount);
    const auto target = static_cast<std::size_t>(dice.Between(15, 45));
    // The target counts links, not clubs, and the last chain may overshoot it: 14 links plus a
    // chain of 6 make 19. Needing two teams left ensures progress, as an empty pool would add
    // nothing and loop forever. Small leagues run out first: 16 teams give at most 13 links, from
    // chains of 6, 6 and 4.
    while (problem.constraints.size() < target && pool.Left() >= 2) {
        AddGroup(pool, problem, dice.Between(2, 6), false);
    }
    return problem;
}

NumberingProblem DenseGroups(Dice& dice) {
    NumberingProblem problem = Frame(dice, 24);
    TeamPool pool(dice, problem.teamCount);
    // Pairs go first and always fit: at most 10 take 20 clubs, and the count is at least 23. The
    // larger groups may then come out short or empty.
    const std::int32_t pairs = dice.Between(4, 10);
    for (std::int32_t i = 0; i < pairs; ++i) {
        AddGroup(pool, problem, 2, false);
    }
    const std::int32_t groups = dice.Between(1, 3);
    for (std::int32_t i = 0; i < groups; ++i) {
        AddGroup(pool, problem, dice.Between(3, 4), dice.Chance(20));
    }
    const std::int32_t numbers = dice.Between(0, 5);
    for (std::int32_t i = 0; i < numbers; ++i) {
        problem.constraints.push_back(
            FixedNumber(AnyTeam(dice, problem), dice.Between(1, problem.teamCount)));
    }
    const std::int32_t days = dice.Between(4, 14);
    for (std::int32_t i = 0; i < days; ++i) {
        AddDay(dice, problem, AnyTeam(dice, problem));
    }
    return problem;
}

NumberingProblem CrowdedDays(Dice& dice) {
    NumberingProblem problem = Frame(dice);
    const std::int32_t days = dice.Between(1, 3);
    for (std::int32_t d = 0; d < days; ++d) {
        const std::int32_t day = dice.Between(1, DayCount(problem));
        const bool home = dice.Chance(50);
        // Around half the teams: 16 give a crowd of 5 to 10. Only one side of each match is at
        // home, so a home crowd of 9 or 10 among 16 cannot be met.
        const std::int32_t crowd = problem.teamCount / 2 + dice.Between(-3, 2);
        // A fresh pool for each day keeps a team from being named twice in one crowd, yet lets it
        // return in the next. A shared pool would run short: after a crowd of 10 out of 16, only 6
        // would be left.
        TeamPool pool(dice, problem.teamCount);
        for (std::int32_t i = 0; i < crowd && !pool.Empty(); ++i) {
            const std::int32_t team = pool.Take();
            problem.constraints.push_back(home ? HomeOn(team, day) : AwayOn(team, day));
        }
    }
    TeamPool pool(dice, problem.teamCount);
    const std::int32_t pairs = dice.Between(0, 6);
    for (std::int32_t i = 0; i < pairs; ++i) {
        AddGroup(pool, problem, 2, false);
    }
    return problem;
}

NumberingProblem PackedPairs(Dice& dice) {
    NumberingProblem problem = Frame(dice);
    TeamPool pool(dice, problem.teamCount);
    const std::int32_t fixed = dice.Between(1, 6);
    // Sets aside the clubs to be fixed before pairing the rest: 16 teams with 4 fixed leave room
    // for 6 pairs, less 0 to 3. Even 15 teams with 6 fixed keep at least one pair.
    const std::int32_t pairs = (problem.teamCount - fixed) / 2 - dice.Between(0, 3);
    for (std::int32_t i = 0; i < pairs; ++i) {
        AddGroup(pool, problem, dice.Chance(85) ? 2 : 3, false);
    }
    // Groups of three eat into the clubs set aside, so the pool can be empty here. With 15 teams,
    // 1 fixed and 7 groups, a single group of three takes the last club.
    for (std::int32_t i = 0; i < fixed && !pool.Empty(); ++i) {
        problem.constraints.push_back(
            FixedNumber(pool.Take(), dice.Between(1, problem.teamCount)));
    }
    const std::int32_t days = dice.Between(0, 4);
    for (std::int32_t i = 0; i < days; ++i) {
        AddDay(dice, problem, AnyTeam(dice, problem));
    }
    return problem;
}

// A league of many clubs in few towns: chains of 2 to 12 clubs sharing
// grounds over 30% to 90% of the teams, and 10 to 40 days at home or away.
// Drawn at random, most such sets are refused; so a third of them are laid
// over a numbering drawn first, each chain along a path of its partner
// numbers and each day as that numbering has it, and can all be met. And a
// third have the shape reported slow: 39 teams with the return leg, thirty
// clubs in chains of 2 to 5 (about twenty links) and 20 to 28 days.
NumberingProblem LongChains(Dice& dice) {
    NumberingProblem problem = Frame(dice, 25);
    const std::int32_t shape = dice.Between(1, 3);
    if (shape == 3) {
        problem.teamCount = 39;
        problem.returnLeg = dice.Chance(50) ? ReturnLeg::kMirrored : ReturnLeg::kFide;
        // The order from Frame lists the teams of the old count, so it is drawn again for 39. An
        // empty one stays empty.
        if (!problem.drawOrder.empty()) {
            problem.drawOrder = DrawOrder(problem.teamCount, dice.Seed());
        }
    }
    const std::int32_t n = problem.teamCount;
    const std::int32_t covered = shape == 3 ? 30 : n * dice.Between(30, 90) / 100;
    const std::int32_t longest = shape == 3 ? 5 : 12;
    const std::int32_t days = shape == 3 ? dice.Between(20, 28) : dice.Between(10, 40);
    if (shape != 2) {
        TeamPool pool(dice, n);
        // At least two clubs remain on each pass, so no chain has fewer than two. One may be left
        // over: 7 covered clubs split as 4 and 2 leave one unlinked. The pool cannot run dry, as
        // fewer clubs are covered than there are teams.
        for (std::int32_t clubs = 0; clubs + 2 <= covered;) {
            const std::int32_t size = std::min(dice.Between(2, longest), covered - clubs);
            AddGroup(pool, problem, size, false);
            clubs += size;
        }
        for (std::int32_t i = 0; i < days; ++i) {
            AddDay(dice, problem, AnyTeam(dice, problem));
        }
        return problem;
    }
    const std::vector<std::int32_t> teamOf = DrawOrder(n, dice.Seed());  // of number k + 1
    const BergerVenues venues = BergerVenuesOf(n, problem.returnLeg, false);
    NumberSet used = 0;
    // The cap on tries ends the loop when free starting numbers grow scarce: 25 teams allow 100
    // tries, and each start on a used number costs one.
    for (std::int32_t clubs = 0, tries = 0; clubs + 2 <= covered && tries < 4 * n; ++tries) {
        const std::int32_t size = std::min(dice.Between(2, 12), covered - clubs);
        std::int32_t number = dice.Between(1, n);
        if ((used & NumberBit(number)) != 0) {
            continue;
        }
        std::vector<std::int32_t> path{number};
        used |= NumberBit(number);
        while (static_cast<std::int32_t>(path.size()) < size) {
            // Leaving out used numbers keeps a path from turning back and keeps chains apart, so
            // each team is in one chain at most. At a dead end the chain stays shorter than drawn.
            const NumberSet next = venues.partners[static_cast<std::size_t>(number - 1)] & ~used;
            if (next == 0) {
                break;
            }
            // Bit 0 stands for number 1, hence the + 1: if the lowest bit set is bit 2, the next
            // number is 3.
            number = std::countr_zero(next) + 1;
            used |= NumberBit(number);
            path.push_back(number);
        }
        // Neighbours on the path are partner numbers, so the drawn numbering already meets each of
        // these links.
        for (std::size_t i = 1; i < path.size(); ++i) {
            problem.constraints.push_back(SharedGround(teamOf[static_cast<std::size_t>(path[i - 1] - 1)],
                                                       teamOf[static_cast<std::size_t>(path[i] - 1)]));
        }
        // A path of one number adds no link and so counts no clubs, but its number stays used.
        clubs += static_cast<std::int32_t>(path.size() > 1 ? path.size() : 0);
    }
    for (std::int32_t i = 0; i < days; ++i) {
        const std::int32_t number = dice.Between(1, n);
        const std::int32_t day = dice.Between(1, DayCount(problem));
        const std::int32_t team = teamOf[static_cast<std::size_t>(number - 1)];
        // Reads the venue from the same table as the chains, so days and links agree. Any day
        // without a home match becomes an away day, just as the previous solver's away test rules
        // out only numbers at home.
        const bool home = (venues.homeOn[static_cast<std::size_t>(day - 1)] & NumberBit(number)) != 0;
        problem.constraints.push_back(home ? HomeOn(team, day) : AwayOn(team, day));
    }
    return problem;
}

}  // namespace

std::string_view FamilyName(Family family) {
    switch (family) {
        case Family::kRing: return "ring";
        case Family::kRandom: return "random";
        case Family::kChains: return "chains";
        case Family::kDenseGroups: return "dense-groups";
        case Family::kCrowdedDays: return "crowded-days";
        case Family::kPackedPairs: return "packed-pairs";
        case Family::kLongChains: return "long-chains";
    }
    return "?";
}

// Matches the exact name and looks only through kFamilies, so a new family must be listed there as
// well as in the two switches.
std::optional<Family> FamilyNamed(std::string_view name) {
    for (const Family family : kFamilies) {
        if (FamilyName(family) == name) {
            return family;
        }
    }
    return std::nullopt;
}

NumberingProblem DrawInstance(Family family, std::uint64_t seed) {
    Dice dice(seed);
    switch (family) {
        case Family::kRing: return Ring(dice);
        case Family::kRandom: return Random(dice);
        case Family::kChains: return Chains(dice);
        case Family::kDenseGroups: return DenseGroups(dice);
        case Family::kCrowdedDays: return CrowdedDays(dice);
        case Family::kPackedPairs: return PackedPairs(dice);
        case Family::kLongChains: return LongChains(dice);
    }
    return {};
}

// Writes count, leg, draw order and constraints in that order, so 16 teams with team 3 at home on
// day 5 end in {H(3, 5)}}. The code it is pasted into must provide N, S, A and H. A kind other
// than the three tested for is written as H, so a new kind needs its own branch.
std::string AsSource(const NumberingProblem& problem) {
    std::string text = "{";
    text.append(std::to_string(problem.teamCount));
    text.append(problem.returnLeg == ReturnLeg::kNone       ? ", ReturnLeg::kNone"
                : problem.returnLeg == ReturnLeg::kMirrored ? ", ReturnLeg::kMirrored"
                                                            : ", ReturnLeg::kFide");
    text.append(",\n {");
    for (std::size_t i = 0; i < problem.drawOrder.size(); ++i) {
        text.append(i == 0 ? "" : ", ");
        text.append(std::to_string(problem.drawOrder[i]));
    }
    text.append("},\n {");
    for (std::size_t i = 0; i < problem.constraints.size(); ++i) {
        const NumberingConstraint& c = problem.constraints[i];
        text.append(i == 0 ? "" : ", ");
        text.append(c.kind == NumberingConstraint::Kind::kNumber         ? "N("
                    : c.kind == NumberingConstraint::Kind::kSharedGround ? "S("
                    : c.kind == NumberingConstraint::Kind::kAway         ? "A("
                                                                         : "H(");
        text.append(std::to_string(c.team));
        text.append(", ");
        text.append(std::to_string(c.value));
        text.append(")");
    }
    text.append("}}");
    return text;
}

}  // namespace sferandi::bench
