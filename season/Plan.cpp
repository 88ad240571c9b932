/*
 * Turns an asked season into a planned one or a Conflict. PlanDrawn returns the saved calendar if
 * there is one; otherwise it works out the dates, resolves the constraints against them, gets a
 * numbering from the memo or the solver, and collects the fixtures. Plan then lays the recorded
 * changes over a published season. Planning takes the request as const, so a caller who wants to
 * keep a random draw's seed calls FixSeed first.
 */
#include "Plan.h"

#include <atomic>
#include <chrono>
#include <random>

#include "ApplyChanges.h"
#include "BergerDraw.h"
#include "Identity.h"
#include "SavedCalendar.h"
#include "Validate.h"

namespace sferandi::season {

namespace {

std::atomic<std::size_t> drawn{0};

NumberingConstraint Resolved(const SeasonConstraint& constraint,
                             const std::optional<SeasonDates>& dates) {
    NumberingConstraint resolved{constraint.kind, constraint.team, constraint.value};
    if (constraint.kind == SeasonConstraint::Kind::kAway ||
        constraint.kind == SeasonConstraint::Kind::kHome) {
        // Matchdays count from 1, so 0 stands for a constraint that gives none.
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
        // Two draws fill the 64 bits, and the xor keeps the clock's share. If either draw throws,
        // seed still holds the clock value.
        seed ^= (std::uint64_t{device()} << 32) ^ device();
    } catch (const std::exception&) {
        // No entropy source: the clock alone still varies from run to run.
    }
    return seed;
}

std::optional<std::uint64_t> FixSeed(SeasonSpec& asked) {
    if (!asked.draw || asked.seed) {
        return std::nullopt;
    }
    asked.seed = PickSeed();
    return asked.seed;
}

std::vector<std::string> GroundsByTeam(const SeasonSpec& asked) {
    std::vector<std::string> grounds;
    // Without grounds the result is empty; otherwise it has one entry per team, blank for a club
    // without a ground. Of two grounds for one team the later stays, and at() throws for a team
    // outside the list.
    if (!asked.grounds.empty()) {
        grounds.resize(asked.teams.size());
        for (const TeamGround& ground : asked.grounds) {
            grounds.at(static_cast<std::size_t>(ground.team)) = ground.text;
        }
    }
    return grounds;
}

std::size_t CalendarsDrawn() { return drawn.load(std::memory_order_relaxed); }

PlanResult Plan(const SeasonSpec& asked, NumberingLimits limits, NumberingMemo* memo) {
    PlanResult plan = PlanDrawn(asked, limits, memo);
    // The pointer reaches into plan itself, so the changes land in the value returned; for a
    // Conflict it is null.
    if (auto* season = std::get_if<Season>(&plan); season && asked.publication.Published()) {
        // Each record was checked when it was made and when its file was
        // read; one that no longer holds leaves the records before it.
        ApplyChanges(*season, asked.publication);
    }
    return plan;
}

PlanResult PlanDrawn(const SeasonSpec& asked, NumberingLimits limits, NumberingMemo* memo) {
    if (std::optional<Season> saved = SavedSeason(asked)) {
        return std::move(*saved);
    }
    std::optional<SeasonDates> dates = ScheduleDates(asked);
    CalendarOptions calendar{asked.method, asked.returnLeg, {}};
    std::optional<std::uint64_t> drawSeed;
    if (asked.draw || !asked.constraints.empty()) {
        NumberingProblem problem;
        problem.teamCount = static_cast<std::int32_t>(asked.teams.size());
        problem.returnLeg = asked.returnLeg;
        if (asked.draw) {
            // A seed not fixed beforehand counts as 0 instead of being picked here, so planning
            // the same request twice puts the same question to the memo.
            drawSeed = asked.seed.value_or(0);
            problem.drawOrder = DrawOrder(problem.teamCount, *drawSeed);
        }
        problem.constraints.reserve(asked.constraints.size());
        for (const SeasonConstraint& constraint : asked.constraints) {
            // Kept in the order asked: a Conflict holds positions in asked.constraints, and the
            // solver's are handed on untranslated.
            problem.constraints.push_back(Resolved(constraint, dates));
        }
        std::optional<NumberingOutcome> known = memo ? memo->Find(problem) : std::nullopt;
        NumberingOutcome outcome = known ? std::move(*known) : SolveNumbering(problem, limits);
        if (memo && !known) {
            memo->Keep(problem, outcome);
        }
        if (outcome.undecided != Undecided::kNo) {
            Conflict undecided{{}, outcome.undecided};
            for (std::size_t i = 0; i < asked.constraints.size(); ++i) {
                // With no verdict reached, no constraint can be singled out, so all are listed.
                undecided.constraints.push_back(i);
            }
            return undecided;
        }
        if (!outcome.numbering) {
            return Conflict{std::move(outcome.conflict)};
        }
        calendar.numbering = std::move(*outcome.numbering);
    }
    // Counts calendars collected here, also when the numbering came from the memo; saved calendars
    // and conflicts have returned before. Relaxed order is enough for a counter that guards no
    // other data.
    drawn.fetch_add(1, std::memory_order_relaxed);
    // dates is moved away here, so the constraints that read it must be resolved earlier.
    Season season =
        CollectSeason(asked.teams, calendar, std::move(dates), drawSeed, GroundsByTeam(asked));
    season.name = asked.name;
    season.identity = SeasonIdentity(asked);
    season.clubIds = ClubIdentities(asked);
    return season;
}

}  // namespace sferandi::season
