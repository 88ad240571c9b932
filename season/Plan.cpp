#include "Plan.h"

#include <chrono>
#include <random>

#include "BergerDraw.h"
#include "Validate.h"

namespace sferandi::season {

namespace {

NumberingConstraint Resolved(const ConstraintSpec& constraint,
                             const std::optional<SeasonDates>& dates) {
    NumberingConstraint resolved{constraint.kind, constraint.team, constraint.value};
    if (constraint.kind == ConstraintSpec::Kind::kAway ||
        constraint.kind == ConstraintSpec::Kind::kHome) {
        resolved.value = ConstraintMatchday(constraint, dates).value_or(0);
    }
    return resolved;
}

}  // namespace

std::uint64_t PickSeed() {
    auto seed = static_cast<std::uint64_t>(
        std::chrono::system_clock::now().time_since_epoch().count());
    try {
        std::random_device device;
        seed ^= (std::uint64_t{device()} << 32) ^ device();
    } catch (const std::exception&) {
        // No entropy source: the clock alone still varies from run to run.
    }
    return seed;
}

std::optional<std::uint64_t> FixSeed(SeasonSpec& spec) {
    if (!spec.draw || spec.seed) {
        return std::nullopt;
    }
    spec.seed = PickSeed();
    return spec.seed;
}

PlanResult Plan(const SeasonSpec& spec, std::chrono::milliseconds timeAllowed) {
    std::optional<SeasonDates> dates = ScheduleDates(spec);
    CalendarOptions calendar{spec.method, spec.returnLeg, {}};
    std::optional<std::uint64_t> drawSeed;
    if (spec.draw || !spec.constraints.empty()) {
        NumberingProblem problem;
        problem.teamCount = static_cast<std::int32_t>(spec.teams.size());
        problem.returnLeg = spec.returnLeg;
        if (spec.draw) {
            drawSeed = spec.seed.value_or(0);
            problem.drawOrder = DrawOrder(problem.teamCount, *drawSeed);
        }
        problem.constraints.reserve(spec.constraints.size());
        for (const ConstraintSpec& constraint : spec.constraints) {
            problem.constraints.push_back(Resolved(constraint, dates));
        }
        NumberingOutcome outcome = SolveNumbering(problem, timeAllowed);
        if (outcome.timedOut) {
            Conflict undecided{{}, true};
            for (std::size_t i = 0; i < spec.constraints.size(); ++i) {
                undecided.constraints.push_back(i);
            }
            return undecided;
        }
        if (!outcome.numbering) {
            return Conflict{std::move(outcome.conflict)};
        }
        calendar.numbering = std::move(*outcome.numbering);
    }
    return CollectSeason(spec.teams, calendar, std::move(dates), drawSeed);
}

}  // namespace sferandi::season
