#include "NumberingModel.h"

#include <cadical.hpp>

#include <algorithm>
#include <bit>
#include <optional>


namespace sferandi {

namespace {

std::size_t At(std::int32_t i) { return static_cast<std::size_t>(i); }

// A solve without the counters of crowded sets that needs more conflicts
// than this gets them: a few milliseconds of search.
constexpr int kEasyConflicts = 300;

// CaDiCaL's answers to solve().
constexpr int kSatisfiable = 10;
constexpr int kUnsatisfiable = 20;

}  // namespace

// Counts the solver's conflicts against the run's budget, one per clause
// it learns (and never takes the clause), and stops a solve from inside
// the solver's loop once the budget is spent or the guard passed. The
// solver asks at points its own counters fix, so only the guard, which no
// answer should ever need, depends on the machine.
class NumberingModel::BudgetWatch final : public CaDiCaL::Terminator, public CaDiCaL::Learner {
public:
    explicit BudgetWatch(SearchBudget& budget) : budget_(budget) {}

    bool terminate() override { return budget_.Spent() || budget_.GuardPassed(); }
    bool learning(int /*size*/) override {
        budget_.Spend();
        return false;
    }
    void learn(int /*literal*/) override {}

    // Why the run cannot go on, if it cannot.
    std::optional<Verdict> Stopped() const {
        if (budget_.GuardPassed()) {
            return Verdict::kOutOfTime;
        }
        if (budget_.Spent()) {
            return Verdict::kBudgetSpent;
        }
        return std::nullopt;
    }

private:
    SearchBudget& budget_;
};

NumberingModel::NumberingModel(const NumberingProblem& problem, TableReading reading,
                               SearchBudget& budget)
    : teams_(problem.teamCount),
      reading_(reading),
      constraintCount_(problem.constraints.size()),
      slotOf_(At(problem.teamCount), -1),
      solver_(std::make_unique<CaDiCaL::Solver>()),
      watch_(std::make_unique<BudgetWatch>(budget)) {
    solver_->connect_terminator(watch_.get());
    solver_->connect_learner(watch_.get());
    // Every variable is guessed false first: a team then takes a number
    // only when its clauses call for it, and the counters bar nothing until
    // they must. The draw's favourite comes in a few conflicts where the
    // solver's default guess, true, spends hundreds. (Its stable mode alone
    // would be quicker still on most sets, but far slower on some.)
    solver_->set("phase", 0);

    const auto enter = [&](std::int32_t team) {
        if (slotOf_[At(team)] < 0) {
            slotOf_[At(team)] = static_cast<std::int32_t>(teamOfSlot_.size());
            teamOfSlot_.push_back(team);
        }
    };
    for (const NumberingConstraint& constraint : problem.constraints) {
        enter(constraint.team);
        if (constraint.kind == NumberingConstraint::Kind::kSharedGround) {
            enter(constraint.value);
        }
    }
    numberOf_.assign(teamOfSlot_.size(), 0);
    next_ = Selector(constraintCount_);

    // A permutation of the constrained teams into the numbers, counted
    // rather than forbidden pair by pair: fewer clauses to build, the same
    // propagation.
    for (const std::int32_t team : teamOfSlot_) {
        std::vector<int> row;
        for (std::int32_t number = 1; number <= teams_; ++number) {
            row.push_back(TeamTakes(team, number));
            clauses_.push_back(row.back());
        }
        clauses_.push_back(0);
        AtMost(row, 1);
    }
    // NumberLeftFree(k) holds exactly when no constrained team takes k.
    std::vector<int> leftFree;
    for (std::int32_t number = 1; number <= teams_; ++number) {
        std::vector<int> column{NumberLeftFree(number)};
        for (const std::int32_t team : teamOfSlot_) {
            column.push_back(TeamTakes(team, number));
        }
        for (const int literal : column) {
            clauses_.push_back(literal);
        }
        clauses_.push_back(0);
        AtMost(column, 1);
        leftFree.push_back(NumberLeftFree(number));
    }
    // Implied by the above, but stated: exactly as many numbers are left as
    // there are teams without constraints. When the constrained teams come
    // close to filling the table, this is what shows a gap they leave that
    // nobody can fill, at once instead of after trying every arrangement.
    AtMost(leftFree, teams_ - static_cast<std::int32_t>(teamOfSlot_.size()));

    const BergerVenues venues = BergerVenuesOf(teams_, problem.returnLeg, reading.venuesSwapped,
                                               reading.roundsReversed);
    for (std::size_t i = 0; i < problem.constraints.size(); ++i) {
        AddConstraint(problem.constraints[i], Selector(i), venues);
    }
    BreakSymmetries(InterchangeableGroups(problem));
    HandOver();
    // Kept for the counters of crowded sets, which only a hard solve needs.
    constraints_ = problem.constraints;
    venues_ = venues;
}

// The clauses built so far go to the solver in one go, once the count of
// variables is known: it then sizes its tables once instead of growing
// them clause by clause.
void NumberingModel::HandOver() {
    solver_->reserve(next_ - 1);
    for (const int literal : clauses_) {
        solver_->add(literal);
    }
    clauses_ = {};
}

NumberingModel::~NumberingModel() = default;

int NumberingModel::TeamTakes(std::int32_t team, std::int32_t number) const {
    return 1 + slotOf_[At(team)] * teams_ + (number - 1);
}

int NumberingModel::NumberLeftFree(std::int32_t number) const {
    return 1 + static_cast<std::int32_t>(teamOfSlot_.size()) * teams_ + (number - 1);
}

int NumberingModel::Selector(std::size_t constraint) const {
    return NumberLeftFree(teams_ + 1) + static_cast<int>(constraint);
}

void NumberingModel::AddClause(std::initializer_list<int> literals) {
    clauses_.insert(clauses_.end(), literals.begin(), literals.end());
    clauses_.push_back(0);
}

void NumberingModel::AddConstraint(const NumberingConstraint& constraint, int selector,
                                   const BergerVenues& venues) {
    const std::int32_t team = constraint.team;
    // The numbers the team may not take, for the constraints that narrow
    // its own choice.
    NumberSet barred = 0;
    switch (constraint.kind) {
        case NumberingConstraint::Kind::kNumber:
            barred = AllNumbers(teams_) & ~NumberBit(constraint.value);
            break;
        case NumberingConstraint::Kind::kAway:
            barred = venues.homeOn[At(constraint.value - 1)];
            break;
        case NumberingConstraint::Kind::kHome:
            barred = AllNumbers(teams_) & ~venues.homeOn[At(constraint.value - 1)];
            break;
        case NumberingConstraint::Kind::kSharedGround: {
            if (constraint.value == team) {
                AddClause({-selector});  // every team plays at home some day
                return;
            }
            // Whatever number one of the two takes, the other takes one
            // of its partners: the numbers never at home with it.
            for (const auto& [one, other] : {std::pair{team, constraint.value},
                                             std::pair{constraint.value, team}}) {
                for (std::int32_t number = 1; number <= teams_; ++number) {
                    clauses_.push_back(-selector);
                    clauses_.push_back(-TeamTakes(one, number));
                    for (NumberSet partners = venues.partners[At(number - 1)]; partners != 0;
                         partners &= partners - 1) {
                        clauses_.push_back(TeamTakes(other, std::countr_zero(partners) + 1));
                    }
                    clauses_.push_back(0);
                }
            }
            return;
        }
    }
    for (; barred != 0; barred &= barred - 1) {
        AddClause({-selector, -TeamTakes(team, std::countr_zero(barred) + 1)});
    }
}

bool NumberingModel::Constrained(std::int32_t team) const { return slotOf_[At(team)] >= 0; }

std::int32_t NumberingModel::NumberOf(std::int32_t team) const {
    return numberOf_[At(slotOf_[At(team)])];
}

Verdict NumberingModel::Solve(std::span<const std::size_t> active,
                              std::span<const Placement> placed, const NumberWanted* wanted,
                              int conflictBudget) {
    // Most questions are settled at once; the counters of crowded sets and
    // the partner edges, costly to build, are added the first time one is
    // not, even within a small budget: they hold whichever constraints are
    // in force, and a question that needed them once will be asked again.
    if (!strengthened_) {
        const int budget =
            conflictBudget >= 0 ? std::min(conflictBudget, kEasyConflicts) : kEasyConflicts;
        const Verdict verdict = SolveOnce(active, placed, wanted, budget);
        if (verdict != Verdict::kOverBudget) {
            return verdict;
        }
        Strengthen();
    }
    return SolveOnce(active, placed, wanted, conflictBudget);
}

void NumberingModel::Strengthen() {
    if (strengthened_) {
        return;
    }
    BoundCrowdedSets(constraints_, venues_);
    BoundNeighbours(constraints_, venues_);
    LinkPartnerEdges(constraints_, venues_);
    PlaceChains(constraints_, venues_);
    HandOver();
    constraints_ = {};
    strengthened_ = true;
}

Verdict NumberingModel::SolveOnce(std::span<const std::size_t> active,
                                  std::span<const Placement> placed, const NumberWanted* wanted,
                                  int conflictBudget) {
    if (const std::optional<Verdict> stopped = watch_->Stopped()) {
        return *stopped;
    }
    // Constraints left out are switched off outright: left free, the solver
    // would be as likely to switch them on and search the whole problem.
    std::vector<bool> inForce(constraintCount_, false);
    for (const std::size_t constraint : active) {
        inForce[constraint] = true;
    }
    for (std::size_t constraint = 0; constraint < constraintCount_; ++constraint) {
        solver_->assume(inForce[constraint] ? Selector(constraint) : -Selector(constraint));
    }
    for (const Placement& placement : placed) {
        solver_->assume(Constrained(placement.team) ? TeamTakes(placement.team, placement.number)
                                                    : NumberLeftFree(placement.number));
    }
    for (const auto& group : untouched_) {
        // Named apart, not bound: Clang 14 cannot capture a structured binding.
        const std::vector<std::int32_t>& path = group.first;
        const int untouched = group.second;
        const auto in = [&](std::int32_t team) { return std::ranges::count(path, team) != 0; };
        if (std::ranges::none_of(placed, [&](const Placement& p) { return in(p.team); }) &&
            (wanted == nullptr || !in(wanted->team))) {
            solver_->assume(untouched);
        }
    }
    if (wanted != nullptr) {
        for (NumberSet numbers = wanted->numbers; numbers != 0; numbers &= numbers - 1) {
            const std::int32_t number = std::countr_zero(numbers) + 1;
            solver_->constrain(Constrained(wanted->team) ? TeamTakes(wanted->team, number)
                                                         : NumberLeftFree(number));
        }
        solver_->constrain(0);
    }
    if (conflictBudget >= 0) {
        solver_->limit("conflicts", conflictBudget);
    }
    switch (solver_->solve()) {
        case kSatisfiable:
            ReadSolution();
            return Verdict::kSatisfiable;
        case kUnsatisfiable:
            core_.clear();
            for (const std::size_t constraint : active) {
                if (solver_->failed(Selector(constraint))) {
                    core_.push_back(constraint);
                }
            }
            return Verdict::kUnsatisfiable;
        default:
            return watch_->Stopped().value_or(Verdict::kOverBudget);
    }
}

void NumberingModel::ReadSolution() {
    freeNumbers_ = AllNumbers(teams_);
    for (std::size_t slot = 0; slot < teamOfSlot_.size(); ++slot) {
        for (std::int32_t number = 1; number <= teams_; ++number) {
            if (solver_->val(TeamTakes(teamOfSlot_[slot], number)) > 0) {
                numberOf_[slot] = number;
                freeNumbers_ &= ~NumberBit(number);
                break;
            }
        }
    }
}

}  // namespace sferandi
