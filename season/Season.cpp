#include "Season.h"

#include <algorithm>
#include <numeric>

#include "TeamFilter.h"

namespace sferandi::season {

namespace {

class CollectEvents final : public ChampionshipEvents {
public:
    explicit CollectEvents(Season& season) : season_(season) {}

    void Begin(const FixtureTable& table, const CalendarPlan& plan) override {
        season_.plan = plan;
        season_.matchesPerMatchday = table.MatchesPerMatchday();
        season_.matchdays.reserve(static_cast<std::size_t>(plan.matchdayCount));
        tally_.Reset(table.TeamCount());
    }

    void MatchdayOpened(std::int32_t /*day*/, Leg leg) override { leg_ = leg; }

    void MatchdayCompleted(std::int32_t day, const Matchday& matchday,
                           const FixtureTable& table) override {
        SeasonMatchday& collected = season_.matchdays.emplace_back();
        collected.number = day;
        collected.leg = leg_;
        collected.resting = matchday.restingTeam;
        collected.matches.reserve(matchday.Matches().size());
        for (std::size_t i = 0; i < matchday.Matches().size(); ++i) {
            collected.matches.push_back({matchday.Sides(i, table), static_cast<std::int32_t>(i + 1)});
        }
        tally_.Add(matchday, table);
    }

    void MatchdayFailed(std::int32_t day) override {
        season_.failedDay = day;
        season_.failedLeg = leg_;
    }

    void Finish() {
        const auto teams = tally_.Teams();
        season_.venues.assign(teams.begin(), teams.end());
        season_.totalBreaks = tally_.TotalBreaks();
    }

private:
    Season& season_;
    Leg leg_ = Leg::kFirst;
    VenueTally tally_;
};

// Every team, in the list's order.
std::vector<std::int32_t> ListOrder(std::size_t teamCount) {
    std::vector<std::int32_t> teams(teamCount);
    std::iota(teams.begin(), teams.end(), 0);
    return teams;
}

}  // namespace

std::int32_t Season::NumberOf(std::int32_t team) const {
    const std::vector<std::int32_t>& order = calendar.numbering.teamOfNumber;
    if (calendar.method != Method::kBerger || order.empty()) {
        return team + 1;
    }
    return static_cast<std::int32_t>(std::find(order.begin(), order.end(), team) - order.begin()) +
           1;
}

std::vector<std::int32_t> Season::TeamsByNumber() const {
    const std::vector<std::int32_t>& order = calendar.numbering.teamOfNumber;
    if (calendar.method == Method::kBerger && order.size() == teams.size()) {
        return order;
    }
    return ListOrder(teams.size());
}

std::vector<std::int32_t> Season::GridTeams() const {
    if (onlyTeam) {
        return {*onlyTeam};
    }
    return ListOrder(teams.size());
}

std::vector<TeamFixture> Season::Fixtures() const {
    const std::size_t days = matchdays.size();
    std::vector<TeamFixture> fixtures(teams.size() * days);
    for (std::size_t index = 0; index < days; ++index) {
        for (const SeasonMatch& match : matchdays[index].matches) {
            const MatchSides sides = match.sides;
            fixtures[static_cast<std::size_t>(sides.home) * days + index] = {sides.away, true};
            fixtures[static_cast<std::size_t>(sides.away) * days + index] = {sides.home, false};
        }
    }
    return fixtures;
}

Season CollectSeason(std::vector<std::string> teams, const CalendarOptions& calendar,
                     std::optional<SeasonDates> dates, std::optional<std::uint64_t> drawSeed) {
    Season season;
    season.teams = std::move(teams);
    season.calendar = calendar;
    season.dates = std::move(dates);
    season.drawSeed = drawSeed;
    CollectEvents events(season);
    WalkChampionship(season.teams.size(), events, calendar);
    events.Finish();
    return season;
}

Season NarrowedTo(Season season, std::int32_t team) {
    const TeamFilter filter(team);
    for (SeasonMatchday& matchday : season.matchdays) {
        std::erase_if(matchday.matches,
                      [&](const SeasonMatch& match) { return !filter.KeepsMatch(match.sides); });
        if (!filter.KeepsTeam(matchday.resting)) {
            matchday.resting = kNoTeam;
        }
    }
    season.onlyTeam = team;
    return season;
}

}  // namespace sferandi::season
