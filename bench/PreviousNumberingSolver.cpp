// The hand-written search that chose the numbering before the SAT model:
// kept only so that the benchmarks can time it beside its successor, with
// a cap on its time since some of their cases never finish.

#include "PreviousNumberingSolver.h"

#include <algorithm>
#include <chrono>
#include <bit>
#include <numeric>
#include <span>
#include <unordered_set>

#include "BergerVenues.h"

namespace sferandi::bench {

namespace {

// Thrown from deep in the search once the benchmark's cap has passed.
struct OutOfTime {};

thread_local std::chrono::steady_clock::time_point capAt;

void CheckCap() {
    if (std::chrono::steady_clock::now() > capAt) {
        throw OutOfTime{};
    }
}

using TeamSet = std::uint64_t;

constexpr TeamSet TeamBit(std::int32_t team) { return TeamSet{1} << static_cast<unsigned>(team); }

std::size_t At(std::int32_t i) { return static_cast<std::size_t>(i); }

std::int32_t Lowest(std::uint64_t set) { return std::countr_zero(set); }

std::int32_t Count(std::uint64_t set) { return std::popcount(set); }

bool PackRuns(const std::vector<std::int32_t>& sizes, std::size_t next,
              std::array<std::int32_t, kMaxTeams + 1>& runsOfLength);

// Where a search stands: the numbers still open to each team that has a
// constraint and no number yet, and the numbers given.
struct SearchState {
    std::array<NumberSet, kMaxTeams> domain{};
    std::array<std::int32_t, kMaxTeams> number{};  // 0 until given
    NumberSet used = 0;
    TeamSet open = 0;  // constrained teams without a number
};

// What decides whether a search state can be completed: the teams still
// open, the numbers taken, and the numbers of the taken teams that share a
// ground with an open one (they narrow its choice). Two ways of reaching
// the same key, such as two pairs of clubs placed in either order, have
// the same future.
struct StateKey {
    TeamSet open = 0;
    NumberSet used = 0;
    std::vector<std::int32_t> frontier;  // team * 64 + number, by team
    friend bool operator==(const StateKey&, const StateKey&) = default;
};

struct StateKeyHash {
    std::size_t operator()(const StateKey& key) const {
        std::uint64_t hash = key.open * 0x9E3779B97F4A7C15u ^ key.used;
        for (const std::int32_t entry : key.frontier) {
            hash = (hash ^ static_cast<std::uint64_t>(entry)) * 0x100000001B3u;
        }
        return static_cast<std::size_t>(hash ^ (hash >> 29));
    }
};

// The constraints in force, against one orientation of the table.
class NumberingSearch {
public:
    NumberingSearch(const NumberingProblem& problem, std::span<const std::size_t> active,
                    bool venuesSwapped);

    bool Feasible() const {
        SearchState state = root_;
        return Complete(state);
    }

    // Each team's number (by team index) in the numbering first in draw
    // order, or nothing when none meets the constraints.
    std::optional<std::array<std::int32_t, kMaxTeams>> FirstInDrawOrder(
        std::span<const std::int32_t> drawOrder) const;

private:
    bool Assign(SearchState& state, std::int32_t team, std::int32_t number) const;
    bool Complete(SearchState& state) const;
    bool Narrow(SearchState& state) const;
    bool NarrowGroup(SearchState& state, std::size_t group, bool& changed) const;
    bool NumbersSuffice(const SearchState& state) const;
    bool RunsSuffice(const SearchState& state) const;
    bool EdgesSuffice(const SearchState& state) const;
    TeamSet Deferred(const SearchState& state) const;
    bool PlaceDeferred(SearchState& state, TeamSet deferred) const;
    StateKey KeyOf(const SearchState& state) const;
    void FindGroups();
    std::vector<std::int32_t> PathThrough(TeamSet group) const;
    void FindChains();

    std::int32_t teams_;
    NumberSet all_;
    BergerVenues venues_;
    SearchState root_;
    TeamSet constrained_ = 0;
    TeamSet withOwnConstraint_ = 0;  // a number or a matchday of its own
    std::array<TeamSet, kMaxTeams> sharesWith_{};
    // Teams linked by shared grounds, two or more to a group, and each
    // group's shared grounds as pairs of teams.
    std::vector<TeamSet> groups_;
    std::vector<std::vector<std::pair<std::int32_t, std::int32_t>>> groupLinks_;
    // Groups of two teams with nothing else asked of them: any two
    // neighbouring free numbers of a chain will do, so they are placed last
    // instead of being searched, which spares trying them in every order.
    std::vector<bool> interchangeable_;
    // Each group's teams in order along its shared grounds, when they form
    // a path (the only shape that fits a chain); empty otherwise.
    std::vector<std::vector<std::int32_t>> groupPaths_;
    // The pairs of numbers never at home together, smaller number first.
    std::vector<std::pair<std::int32_t, std::int32_t>> numberLinks_;
    // The graph of never-at-home-together numbers, one path or cycle each.
    struct Chain {
        std::vector<std::int32_t> numbers;
        bool cycle = false;
    };
    std::vector<Chain> chains_;
    bool chainsKnown_ = true;
    // States already found impossible to complete, kept for the whole
    // search (up to a bound on memory; beyond it they are searched again).
    mutable std::unordered_set<StateKey, StateKeyHash> deadEnds_;
    static constexpr std::size_t kMaxDeadEnds = 1u << 19;
};

NumberingSearch::NumberingSearch(const NumberingProblem& problem,
                                 std::span<const std::size_t> active, bool venuesSwapped)
    : teams_(problem.teamCount),
      all_(AllNumbers(problem.teamCount)),
      venues_(BergerVenuesOf(problem.teamCount, problem.returnLeg, venuesSwapped)) {
    root_.domain.fill(all_);
    for (const std::size_t index : active) {
        const NumberingConstraint& constraint = problem.constraints[index];
        NumberSet& domain = root_.domain[At(constraint.team)];
        constrained_ |= TeamBit(constraint.team);
        if (constraint.kind != NumberingConstraint::Kind::kSharedGround) {
            withOwnConstraint_ |= TeamBit(constraint.team);
        }
        switch (constraint.kind) {
            case NumberingConstraint::Kind::kNumber:
                domain &= NumberBit(constraint.value);
                break;
            case NumberingConstraint::Kind::kSharedGround:
                constrained_ |= TeamBit(constraint.value);
                if (constraint.value == constraint.team) {
                    domain = 0;  // every team has home matches
                }
                sharesWith_[At(constraint.team)] |= TeamBit(constraint.value);
                sharesWith_[At(constraint.value)] |= TeamBit(constraint.team);
                break;
            case NumberingConstraint::Kind::kAway:
                domain &= ~venues_.homeOn[At(constraint.value - 1)];
                break;
            case NumberingConstraint::Kind::kHome:
                domain &= venues_.homeOn[At(constraint.value - 1)];
                break;
        }
    }
    // The structure first: a team sharing a ground with d others needs a
    // number with at least d partners, and no number has more than two.
    for (std::int32_t team = 0; team < teams_; ++team) {
        const std::int32_t sharing = Count(sharesWith_[At(team)]);
        if (sharing == 0) {
            continue;
        }
        NumberSet enough = 0;
        for (std::int32_t number = 1; number <= teams_; ++number) {
            if (Count(venues_.partners[At(number - 1)]) >= sharing) {
                enough |= NumberBit(number);
            }
        }
        root_.domain[At(team)] &= enough;
    }
    root_.open = constrained_;
    FindGroups();
    FindChains();
}

void NumberingSearch::FindGroups() {
    TeamSet seen = 0;
    for (std::int32_t team = 0; team < teams_; ++team) {
        if ((seen & TeamBit(team)) != 0 || sharesWith_[At(team)] == 0) {
            continue;
        }
        TeamSet group = TeamBit(team);
        TeamSet frontier = group;
        while (frontier != 0) {
            const std::int32_t member = Lowest(frontier);
            frontier &= frontier - 1;
            const TeamSet fresh = sharesWith_[At(member)] & ~group;
            group |= fresh;
            frontier |= fresh;
        }
        seen |= group;
        groups_.push_back(group);
        interchangeable_.push_back(Count(group) == 2 && (group & withOwnConstraint_) == 0);
        groupPaths_.push_back(PathThrough(group));
        auto& links = groupLinks_.emplace_back();
        for (TeamSet members = group; members != 0; members &= members - 1) {
            const std::int32_t member = Lowest(members);
            for (TeamSet others = sharesWith_[At(member)]; others != 0; others &= others - 1) {
                if (Lowest(others) > member) {
                    links.emplace_back(member, Lowest(others));
                }
            }
        }
    }
    for (std::int32_t number = 1; number <= teams_; ++number) {
        for (NumberSet others = venues_.partners[At(number - 1)]; others != 0;
             others &= others - 1) {
            if (Lowest(others) + 1 > number) {
                numberLinks_.emplace_back(number, Lowest(others) + 1);
            }
        }
    }
}

std::vector<std::int32_t> NumberingSearch::PathThrough(TeamSet group) const {
    std::int32_t end = -1;
    std::int32_t links = 0;
    for (TeamSet members = group; members != 0; members &= members - 1) {
        const std::int32_t degree = Count(sharesWith_[At(Lowest(members))]);
        if (degree > 2) {
            return {};
        }
        links += degree;
        if (degree == 1) {
            end = Lowest(members);
        }
    }
    if (end < 0 || links != 2 * (Count(group) - 1)) {
        return {};  // a cycle of clubs
    }
    std::vector<std::int32_t> path{end};
    TeamSet seen = TeamBit(end);
    for (TeamSet next = sharesWith_[At(end)]; next != 0; next = sharesWith_[At(path.back())] & ~seen) {
        path.push_back(Lowest(next));
        seen |= TeamBit(path.back());
    }
    return path;
}

void NumberingSearch::FindChains() {
    NumberSet visited = 0;
    const auto walk = [&](std::int32_t start, bool cycle) {
        Chain chain{{}, cycle};
        std::int32_t at = start;
        for (;;) {
            visited |= NumberBit(at);
            chain.numbers.push_back(at);
            const NumberSet next = venues_.partners[At(at - 1)] & ~visited;
            if (next == 0) {
                break;
            }
            at = Lowest(next) + 1;
        }
        chains_.push_back(std::move(chain));
    };
    for (std::int32_t number = 1; number <= teams_; ++number) {
        const std::int32_t degree = Count(venues_.partners[At(number - 1)]);
        if (degree > 2) {
            chainsKnown_ = false;  // not a Berger table's shape; skip that test
            return;
        }
        if (degree < 2 && (visited & NumberBit(number)) == 0) {
            walk(number, false);
        }
    }
    for (std::int32_t number = 1; number <= teams_; ++number) {
        if ((visited & NumberBit(number)) == 0) {
            walk(number, true);
        }
    }
}

bool NumberingSearch::Assign(SearchState& state, std::int32_t team, std::int32_t number) const {
    state.number[At(team)] = number;
    state.used |= NumberBit(number);
    state.open &= ~TeamBit(team);
    for (TeamSet rest = state.open; rest != 0; rest &= rest - 1) {
        const std::int32_t other = Lowest(rest);
        NumberSet domain = state.domain[At(other)] & ~NumberBit(number);
        if ((sharesWith_[At(team)] & TeamBit(other)) != 0) {
            domain &= venues_.partners[At(number - 1)];
        }
        if (domain == 0) {
            return false;
        }
        state.domain[At(other)] = domain;
    }
    return true;
}

// Depth first, the team with the fewest numbers left first. On success the
// state holds a number for every constrained team.
bool NumberingSearch::Complete(SearchState& state) const {
    CheckCap();
    if (!Narrow(state) || !NumbersSuffice(state) || !RunsSuffice(state) ||
        !EdgesSuffice(state)) {
        return false;
    }
    const TeamSet deferred = Deferred(state);
    const TeamSet branching = state.open & ~deferred;
    if (branching == 0) {
        return PlaceDeferred(state, deferred);
    }
    StateKey key = KeyOf(state);
    if (deadEnds_.contains(key)) {
        return false;
    }
    // Forced teams first, then the rest of a group already begun, then
    // teams sharing no ground (each splits a run of numbers, which the run
    // count then sees at once), then the fewest numbers left.
    const auto rank = [&](std::int32_t candidate) {
        const std::int32_t left = Count(state.domain[At(candidate)]);
        const TeamSet shares = sharesWith_[At(candidate)];
        const std::int32_t kind = left == 1                      ? 0
                                  : (shares & ~state.open) != 0 ? 1
                                  : shares == 0                  ? 2
                                                                 : 3;
        return kind * 64 + left;
    };
    std::int32_t team = Lowest(branching);
    for (TeamSet rest = branching; rest != 0; rest &= rest - 1) {
        const std::int32_t other = Lowest(rest);
        if (rank(other) < rank(team)) {
            team = other;
        }
    }
    for (NumberSet options = state.domain[At(team)]; options != 0; options &= options - 1) {
        SearchState next = state;
        if (Assign(next, team, Lowest(options) + 1) && Complete(next)) {
            state = next;
            return true;
        }
    }
    if (deadEnds_.size() < kMaxDeadEnds) {
        deadEnds_.insert(std::move(key));
    }
    return false;
}

StateKey NumberingSearch::KeyOf(const SearchState& state) const {
    StateKey key{state.open, state.used, {}};
    for (TeamSet rest = state.open; rest != 0; rest &= rest - 1) {
        for (TeamSet taken = sharesWith_[At(Lowest(rest))] & ~state.open; taken != 0;
             taken &= taken - 1) {
            const std::int32_t team = Lowest(taken);
            key.frontier.push_back(team * 64 + state.number[At(team)]);
        }
    }
    std::ranges::sort(key.frontier);
    return key;
}

TeamSet NumberingSearch::Deferred(const SearchState& state) const {
    TeamSet deferred = 0;
    if (!chainsKnown_) {
        return deferred;
    }
    for (std::size_t g = 0; g < groups_.size(); ++g) {
        if (interchangeable_[g] && (groups_[g] & ~state.open) == 0) {
            deferred |= groups_[g];
        }
    }
    return deferred;
}

// The interchangeable pairs, two by two along the free runs of the chains.
// RunsSuffice has counted the room, and for pairs its count is exact.
bool NumberingSearch::PlaceDeferred(SearchState& state, TeamSet deferred) const {
    for (const Chain& chain : chains_) {
        const std::size_t length = chain.numbers.size();
        std::size_t start = 0;
        if (chain.cycle) {
            while (start < length && (state.used & NumberBit(chain.numbers[start])) == 0) {
                ++start;
            }
            start = start == length ? 0 : start + 1;  // just after a used number
        }
        for (std::size_t i = 0; i + 1 < length && deferred != 0;) {
            const std::int32_t first = chain.numbers[(start + i) % length];
            const std::int32_t second = chain.numbers[(start + i + 1) % length];
            if (((state.used & NumberBit(first)) | (state.used & NumberBit(second))) != 0) {
                ++i;
                continue;
            }
            const std::int32_t team = Lowest(deferred);
            const std::int32_t mate = Lowest(sharesWith_[At(team)]);
            deferred &= ~(TeamBit(team) | TeamBit(mate));
            if (!Assign(state, team, first) || !Assign(state, mate, second)) {
                return false;
            }
            i += 2;
        }
    }
    return deferred == 0 && state.open == 0;
}

// Arc consistency on shared grounds: an open team keeps only the numbers
// that have a partner among the numbers its open partners can still take,
// until nothing changes. False when some open team is left without numbers.
bool NumberingSearch::Narrow(SearchState& state) const {
    for (TeamSet rest = state.open; rest != 0; rest &= rest - 1) {
        if (state.domain[At(Lowest(rest))] == 0) {
            return false;
        }
    }
    for (bool changed = true; changed;) {
        changed = false;
        for (TeamSet rest = state.open; rest != 0; rest &= rest - 1) {
            const std::int32_t team = Lowest(rest);
            NumberSet domain = state.domain[At(team)];
            for (TeamSet others = sharesWith_[At(team)] & state.open; others != 0;
                 others &= others - 1) {
                NumberSet supported = 0;
                for (NumberSet options = state.domain[At(Lowest(others))]; options != 0;
                     options &= options - 1) {
                    supported |= venues_.partners[At(Lowest(options))];
                }
                domain &= supported;
            }
            if (domain != state.domain[At(team)]) {
                if (domain == 0) {
                    return false;
                }
                state.domain[At(team)] = domain;
                changed = true;
            }
        }
        for (std::size_t group = 0; group < groups_.size() && chainsKnown_; ++group) {
            if ((groups_[group] & state.open) != 0 && !NarrowGroup(state, group, changed)) {
                return false;
            }
        }
    }
    return true;
}

// A group of clubs takes consecutive numbers of one chain, in one
// direction or the other: each open team keeps the numbers some such
// placement gives it, with every team of the group within its own numbers.
// Unlike the pairwise test, this sees a group fold back on itself.
bool NumberingSearch::NarrowGroup(SearchState& state, std::size_t group, bool& changed) const {
    const std::vector<std::int32_t>& path = groupPaths_[group];
    if (path.size() < 3) {
        return true;  // not a path, or a pair, which cannot fold
    }
    const auto size = static_cast<std::ptrdiff_t>(path.size());
    std::array<NumberSet, kMaxTeams> reachable{};
    bool any = false;
    for (const Chain& chain : chains_) {
        const auto length = static_cast<std::ptrdiff_t>(chain.numbers.size());
        if (size > length) {
            continue;
        }
        for (std::ptrdiff_t start = 0; start < length; ++start) {
            for (const std::ptrdiff_t step : {std::ptrdiff_t{1}, std::ptrdiff_t{-1}}) {
                bool fits = true;
                for (std::ptrdiff_t i = 0; i < size && fits; ++i) {
                    std::ptrdiff_t at = start + step * i;
                    if (chain.cycle) {
                        at = (at % length + length) % length;
                    } else if (at < 0 || at >= length) {
                        fits = false;
                        break;
                    }
                    const std::int32_t number = chain.numbers[static_cast<std::size_t>(at)];
                    const std::int32_t team = path[static_cast<std::size_t>(i)];
                    fits = (state.open & TeamBit(team)) != 0
                               ? (state.domain[At(team)] & NumberBit(number)) != 0
                               : state.number[At(team)] == number;
                }
                if (!fits) {
                    continue;
                }
                any = true;
                for (std::ptrdiff_t i = 0; i < size; ++i) {
                    std::ptrdiff_t at = start + step * i;
                    at = chain.cycle ? (at % length + length) % length : at;
                    reachable[At(path[static_cast<std::size_t>(i)])] |=
                        NumberBit(chain.numbers[static_cast<std::size_t>(at)]);
                }
            }
        }
    }
    if (!any) {
        return false;
    }
    for (const std::int32_t team : path) {
        if ((state.open & TeamBit(team)) == 0) {
            continue;
        }
        const NumberSet domain = state.domain[At(team)] & reachable[At(team)];
        if (domain != state.domain[At(team)]) {
            state.domain[At(team)] = domain;
            changed = true;
        }
    }
    return true;
}

// Hall's condition: the open teams can all have different numbers from
// their own sets (a bipartite matching, by augmenting paths).
bool NumberingSearch::NumbersSuffice(const SearchState& state) const {
    std::array<std::int32_t, kMaxTeams> holder{};
    holder.fill(-1);
    NumberSet seen = 0;
    const auto augment = [&](const auto& self, std::int32_t team) -> bool {
        for (NumberSet options = state.domain[At(team)] & ~seen; options != 0;
             options &= options - 1) {
            const std::int32_t number = Lowest(options);
            if ((seen & (NumberSet{1} << static_cast<unsigned>(number))) != 0) {
                continue;
            }
            seen |= NumberSet{1} << static_cast<unsigned>(number);
            if (holder[At(number)] < 0 || self(self, holder[At(number)])) {
                holder[At(number)] = team;
                return true;
            }
        }
        return false;
    };
    for (TeamSet rest = state.open & ~Deferred(state); rest != 0; rest &= rest - 1) {
        seen = 0;
        if (!augment(augment, Lowest(rest))) {
            return false;
        }
    }
    return true;
}

// Teams that share grounds take numbers along a chain, one after the
// other: a group of k teams needs a run of k free numbers. Counted for
// every k, the groups not yet begun must fit the runs left.
bool NumberingSearch::RunsSuffice(const SearchState& state) const {
    if (!chainsKnown_) {
        return true;
    }
    std::array<std::int32_t, kMaxTeams + 1> groupsOfSize{};
    std::int32_t largest = 0;
    for (const TeamSet group : groups_) {
        if ((group & ~state.open) == 0) {
            const std::int32_t size = Count(group);
            ++groupsOfSize[At(size)];
            largest = std::max(largest, size);
        }
    }
    if (largest < 2) {
        return true;
    }
    std::array<std::int32_t, kMaxTeams + 1> runsOfLength{};
    for (const Chain& chain : chains_) {
        const auto free = [&](std::size_t i) {
            return (state.used & NumberBit(chain.numbers[i % chain.numbers.size()])) == 0;
        };
        const std::size_t length = chain.numbers.size();
        std::size_t start = 0;
        if (chain.cycle) {
            while (start < length && free(start)) {
                ++start;
            }
            if (start == length) {
                ++runsOfLength[length];  // a whole free cycle
                continue;
            }
        }
        // Round a cycle from just after one of its used numbers.
        std::size_t run = 0;
        for (std::size_t i = 0; i < length; ++i) {
            if (free(start + i)) {
                ++run;
            } else {
                ++runsOfLength[run];
                run = 0;
            }
        }
        ++runsOfLength[run];
    }
    std::int32_t needing = 0;  // groups of at least k teams
    for (std::int32_t k = largest; k >= 2; --k) {
        needing += groupsOfSize[At(k)];
        std::int32_t room = 0;
        for (std::int32_t run = k; run <= kMaxTeams; ++run) {
            room += runsOfLength[At(run)] * (run / k);
        }
        if (needing > room) {
            return false;
        }
    }
    // The counts pass; now the groups themselves, largest first, each at the
    // end of a run (which leaves the most room in one piece).
    std::vector<std::int32_t> sizes;
    for (std::int32_t k = largest; k >= 2; --k) {
        sizes.insert(sizes.end(), static_cast<std::size_t>(groupsOfSize[At(k)]), k);
    }
    return PackRuns(sizes, 0, runsOfLength);
}

// Groups not yet begun each need a pair of never-at-home-together numbers
// of their own for one of their shared grounds: a matching of groups to
// such pairs, within the teams' numbers still open.
bool NumberingSearch::EdgesSuffice(const SearchState& state) const {
    std::vector<std::uint64_t> fits;  // per group, the number pairs it can take
    for (std::size_t g = 0; g < groups_.size(); ++g) {
        if ((groups_[g] & ~state.open) != 0) {
            continue;
        }
        std::uint64_t fit = 0;
        for (const auto& [a, b] : groupLinks_[g]) {
            const NumberSet first = state.domain[At(a)];
            const NumberSet second = state.domain[At(b)];
            for (std::size_t e = 0; e < numberLinks_.size() && e < 64; ++e) {
                const NumberSet x = NumberBit(numberLinks_[e].first);
                const NumberSet y = NumberBit(numberLinks_[e].second);
                if (((first & x) != 0 && (second & y) != 0) ||
                    ((first & y) != 0 && (second & x) != 0)) {
                    fit |= std::uint64_t{1} << e;
                }
            }
        }
        fits.push_back(fit);
    }
    std::array<std::int32_t, 64> holder{};
    holder.fill(-1);
    std::uint64_t seen = 0;
    const auto augment = [&](const auto& self, std::size_t group) -> bool {
        for (std::uint64_t options = fits[group] & ~seen; options != 0; options &= options - 1) {
            const auto edge = static_cast<std::size_t>(Lowest(options));
            if ((seen & (std::uint64_t{1} << edge)) != 0) {
                continue;
            }
            seen |= std::uint64_t{1} << edge;
            if (holder[edge] < 0 || self(self, static_cast<std::size_t>(holder[edge]))) {
                holder[edge] = static_cast<std::int32_t>(group);
                return true;
            }
        }
        return false;
    };
    for (std::size_t group = 0; group < fits.size(); ++group) {
        seen = 0;
        if (!augment(augment, group)) {
            return false;
        }
    }
    return true;
}

std::optional<std::array<std::int32_t, kMaxTeams>> NumberingSearch::FirstInDrawOrder(
    std::span<const std::int32_t> drawOrder) const {
    SearchState state = root_;
    SearchState witness = state;  // a completion of `state`, kept up to date
    if (!Complete(witness)) {
        return std::nullopt;
    }
    for (const std::int32_t team : drawOrder) {
        const bool constrained = (constrained_ & TeamBit(team)) != 0;
        const NumberSet options = constrained ? state.domain[At(team)] : all_ & ~state.used;
        bool placed = false;
        for (NumberSet rest = options; rest != 0 && !placed; rest &= rest - 1) {
            const std::int32_t number = Lowest(rest) + 1;
            SearchState next = state;
            if (!Assign(next, team, number)) {
                continue;
            }
            if (constrained ? witness.number[At(team)] == number
                            : (witness.used & NumberBit(number)) == 0) {
                // The witness still completes the new state.
                witness.number[At(team)] = number;
                witness.used |= NumberBit(number);
                placed = true;
            } else {
                SearchState trial = next;
                if (Complete(trial)) {
                    witness = trial;
                    placed = true;
                }
            }
            if (placed) {
                state = next;
            }
        }
        if (!placed) {
            return std::nullopt;  // cannot happen: the witness always fits
        }
    }
    return state.number;
}

// Whether groups sizes[next..] fit the runs, one run per group, by
// trying each distinct run length that is long enough.
bool PackRuns(const std::vector<std::int32_t>& sizes, std::size_t next,
              std::array<std::int32_t, kMaxTeams + 1>& runsOfLength) {
    if (next == sizes.size()) {
        return true;
    }
    const std::int32_t size = sizes[next];
    for (std::int32_t run = size; run <= kMaxTeams; ++run) {
        if (runsOfLength[At(run)] == 0) {
            continue;
        }
        --runsOfLength[At(run)];
        ++runsOfLength[At(run - size)];
        const bool fits = PackRuns(sizes, next + 1, runsOfLength);
        --runsOfLength[At(run - size)];
        ++runsOfLength[At(run)];
        if (fits) {
            return true;
        }
    }
    return false;
}

bool AnyFeasible(const NumberingProblem& problem, std::span<const std::size_t> active) {
    return NumberingSearch(problem, active, false).Feasible() ||
           NumberingSearch(problem, active, true).Feasible();
}

// Leaves out, one at a time, each constraint the conflict does not need.
std::vector<std::size_t> MinimalConflict(const NumberingProblem& problem) {
    std::vector<std::size_t> conflict(problem.constraints.size());
    std::iota(conflict.begin(), conflict.end(), std::size_t{0});
    for (std::size_t i = 0; i < conflict.size();) {
        std::vector<std::size_t> without = conflict;
        without.erase(without.begin() + static_cast<std::ptrdiff_t>(i));
        if (AnyFeasible(problem, without)) {
            ++i;
        } else {
            conflict = std::move(without);
        }
    }
    return conflict;
}

NumberingOutcome SolveUncapped(const NumberingProblem& problem);

}  // namespace

std::optional<NumberingOutcome> SolvePreviousNumbering(const NumberingProblem& problem,
                                                       std::chrono::milliseconds cap) {
    capAt = std::chrono::steady_clock::now() + cap;
    try {
        return SolveUncapped(problem);
    } catch (const OutOfTime&) {
        return std::nullopt;
    }
}

namespace {

NumberingOutcome SolveUncapped(const NumberingProblem& problem) {
    std::vector<std::int32_t> order = problem.drawOrder;
    if (order.empty()) {
        order.resize(At(problem.teamCount));
        std::iota(order.begin(), order.end(), 0);
    }
    std::vector<std::size_t> active(problem.constraints.size());
    std::iota(active.begin(), active.end(), std::size_t{0});

    // Each orientation's first numbering, read in draw order; the draw
    // decides between them too, the table as published on a tie.
    std::optional<std::vector<std::int32_t>> best;
    bool bestSwapped = false;
    for (const bool swapped : {false, true}) {
        const auto numbers = NumberingSearch(problem, active, swapped).FirstInDrawOrder(order);
        if (!numbers) {
            continue;
        }
        std::vector<std::int32_t> key;
        for (const std::int32_t team : order) {
            key.push_back((*numbers)[At(team)]);
        }
        if (!best || key < *best) {
            best = std::move(key);
            bestSwapped = swapped;
        }
    }

    NumberingOutcome outcome;
    if (!best) {
        outcome.conflict = MinimalConflict(problem);
        return outcome;
    }
    BergerNumbering numbering;
    numbering.venuesSwapped = bestSwapped;
    numbering.teamOfNumber.resize(order.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        numbering.teamOfNumber[At((*best)[i] - 1)] = order[i];
    }
    outcome.numbering = std::move(numbering);
    return outcome;
}

}  // namespace

}  // namespace sferandi::bench
