#pragma once

// The numbering as a satisfiability problem for one reading of the Berger
// table, kept in an incremental SAT solver: each team with a constraint
// takes exactly one number, each number goes to at most one such team (the
// teams without constraints fill the numbers left over), and each
// constraint is a handful of clauses switched on by a selector of its own.
// Which constraints are in force, and which teams already hold a number,
// are assumptions of a single solve, so one model answers every question
// of a run.

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "BergerVenues.h"
#include "InterchangeableGroups.h"
#include "NumberingConstraints.h"
#include "SearchBudget.h"

namespace CaDiCaL {
class Solver;
}

namespace sferandi {

// One way of laying out the Berger table.
struct TableReading {
    bool venuesSwapped = false;
    bool roundsReversed = false;
};

enum class Verdict {
    kSatisfiable,
    kUnsatisfiable,
    kOutOfTime,    // the run's guard on the clock fired
    kBudgetSpent,  // the run's search budget ran out
    kOverBudget,   // more conflicts than this one solve was allowed
};

// The run can go no further: it has no answer.
inline bool RunStopped(Verdict verdict) {
    return verdict == Verdict::kOutOfTime || verdict == Verdict::kBudgetSpent;
}

// A team given its number while the numbering is built in draw order.
struct Placement {
    std::int32_t team;
    std::int32_t number;
};

// For one solve only: `team` must take a number out of `numbers`, a set
// that is not empty.
struct NumberWanted {
    std::int32_t team;
    NumberSet numbers;
};

class NumberingModel {
public:
    // Requires the problem's preconditions (see NumberingSolver.h).
    // Every solve spends from `budget`, which must outlive the model.
    NumberingModel(const NumberingProblem& problem, TableReading reading, SearchBudget& budget);
    ~NumberingModel();
    NumberingModel(const NumberingModel&) = delete;
    NumberingModel& operator=(const NumberingModel&) = delete;

    // Whether the constraints at positions `active` of the problem hold
    // together with every placement (and `wanted`, when given). With a
    // budget, the solve gives up after that many conflicts.
    Verdict Solve(std::span<const std::size_t> active, std::span<const Placement> placed,
                  const NumberWanted* wanted = nullptr, int conflictBudget = -1);

    // Adds the implied clauses only hard questions need, which Solve adds
    // by itself the first time a question is not settled at once: for a
    // model made for a question already known to be hard.
    void Strengthen();

    // After kSatisfiable, the solution found: the number of a team with a
    // constraint, and the numbers no such team holds.
    std::int32_t NumberOf(std::int32_t team) const;
    NumberSet FreeNumbers() const { return freeNumbers_; }
    TableReading Reading() const { return reading_; }
    // Whether the team has any constraint: only those are in the model.
    bool Constrained(std::int32_t team) const;

    // After kUnsatisfiable: the active constraints the refusal rested on,
    // in the order given; not always a minimal set. Without `wanted`, the
    // placements not counted.
    const std::vector<std::size_t>& Core() const { return core_; }

private:
    int TeamTakes(std::int32_t team, std::int32_t number) const;
    int NumberLeftFree(std::int32_t number) const;
    int Selector(std::size_t constraint) const;
    void AddClause(std::initializer_list<int> literals);
    void AddConstraint(const NumberingConstraint& constraint, int selector,
                       const BergerVenues& venues);
    void ReadSolution();
    void HandOver();
    Verdict SolveOnce(std::span<const std::size_t> active, std::span<const Placement> placed,
                      const NumberWanted* wanted, int conflictBudget);
    void BreakSymmetries(const std::vector<InterchangeableGroup>& groups);
    void BoundCrowdedSets(std::span<const NumberingConstraint> constraints,
                          const BergerVenues& venues);
    // Per club: its neighbours by shared grounds, each with the selectors
    // of the constraints that link them.
    std::vector<std::map<std::int32_t, std::vector<int>>> NeighboursOf(
        std::span<const NumberingConstraint> constraints) const;
    void BoundNeighbours(std::span<const NumberingConstraint> constraints,
                         const BergerVenues& venues);
    void LinkPartnerEdges(std::span<const NumberingConstraint> constraints,
                          const BergerVenues& venues);
    void PlaceChains(std::span<const NumberingConstraint> constraints, const BergerVenues& venues);
    void AtMost(const std::vector<int>& literals, std::int32_t bound);

    class BudgetWatch;

    std::int32_t teams_;
    TableReading reading_;
    int next_ = 0;  // the next variable not yet in use
    std::vector<int> clauses_;  // while building: literals, each clause ended by 0
    std::size_t constraintCount_;
    std::vector<std::int32_t> slotOf_;  // per team: its row in the model, or -1
    std::vector<std::int32_t> teamOfSlot_;
    std::unique_ptr<CaDiCaL::Solver> solver_;
    std::unique_ptr<BudgetWatch> watch_;
    std::vector<std::size_t> core_;
    // What the counters of crowded sets are built from, until they are.
    std::vector<NumberingConstraint> constraints_;
    BergerVenues venues_;
    bool strengthened_ = false;
    // Per interchangeable group: its clubs, and the literal assumed while
    // none of them is placed.
    std::vector<std::pair<std::vector<std::int32_t>, int>> untouched_;
    std::vector<std::int32_t> numberOf_;  // per slot, from the last solution
    NumberSet freeNumbers_ = 0;
};

}  // namespace sferandi
