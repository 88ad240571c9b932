/*
 * Walks the Berger calendar that a numbering produces and tests each constraint against who really
 * plays at home. A recorder listens to the walk and keeps one row of home flags per completed
 * matchday; the constraints are then looked up in those rows. The walk must therefore finish
 * before any constraint is read.
 */
#include "ConstraintCheck.h"

#include "ChampionshipWalk.h"

namespace sferandi {

namespace {

// Who plays at home on each matchday, as the walk lays the calendar out.
class HomeRecorder final : public ChampionshipEvents {
public:
    void Begin(const FixtureTable& /*table*/, const CalendarPlan& /*plan*/) override {}

    void MatchdayCompleted(std::int32_t /*day*/, const Matchday& matchday,
                           const FixtureTable& table) override {
        // Teams left false are either away or resting; the rows do not tell the two apart.
        std::vector<bool> home(static_cast<std::size_t>(table.TeamCount()), false);
        for (std::size_t i = 0; i < matchday.Matches().size(); ++i) {
            home[static_cast<std::size_t>(matchday.Sides(i, table).home)] = true;
        }
        // Rows are added in walking order, so matchday d is found at index d - 1.
        homeByDay.push_back(std::move(home));
    }

    void MatchdayFailed(std::int32_t /*day*/) override {}

    std::vector<std::vector<bool>> homeByDay;
};

}  // namespace

std::vector<std::size_t> BrokenConstraints(const NumberingProblem& problem,
                                           const BergerNumbering& numbering) {
    HomeRecorder recorder;
    WalkChampionship(static_cast<std::size_t>(problem.teamCount), recorder,
                     CalendarOptions{Method::kBerger, problem.returnLeg, numbering});
    const auto& days = recorder.homeByDay;
    const auto homeOn = [&](std::int32_t team, std::size_t day) {
        return days[day][static_cast<std::size_t>(team)];
    };

    std::vector<std::size_t> broken;
    for (std::size_t i = 0; i < problem.constraints.size(); ++i) {
        const NumberingConstraint& constraint = problem.constraints[i];
        // Numbers and matchdays count from 1, so a value of 3 reads index 2. The shared-ground
        // case ignores this result, because there the value is itself a team index.
        const auto day = static_cast<std::size_t>(constraint.value - 1);
        bool holds = true;
        switch (constraint.kind) {
            case NumberingConstraint::Kind::kNumber:
                holds = numbering.teamOfNumber[day] == constraint.team;
                break;
            case NumberingConstraint::Kind::kSharedGround:
                // The two teams must not be at home together on any matchday, so one clash in any
                // row settles it.
                for (std::size_t d = 0; d < days.size(); ++d) {
                    holds = holds && !(homeOn(constraint.team, d) && homeOn(constraint.value, d));
                }
                break;
            case NumberingConstraint::Kind::kAway:
                holds = !homeOn(constraint.team, day);
                break;
            case NumberingConstraint::Kind::kHome:
                holds = homeOn(constraint.team, day);
                break;
        }
        if (!holds) {
            // Reports the position, not the constraint, so the caller can tell apart two equal
            // entries.
            broken.push_back(i);
        }
    }
    return broken;
}

}  // namespace sferandi
