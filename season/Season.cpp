/*
 * Builds a season by walking the championship engine and collecting what it reports, then answers
 * questions on the result or reworks it. CollectSeason stores the dates and grounds before the
 * walk, because the collector needs them as each matchday arrives. Pairings come from the engine;
 * day, time and ground come from Placed, both during the walk and when a season is placed again.
 * Teams are indexes from 0 into the team list.
 */
#include "Season.h"

#include <algorithm>
#include <numeric>

#include "TeamFilter.h"

namespace sferandi::season {

namespace {

// Each club's ground as its fixtures share it, or none.
class SharedGrounds {
public:
    // One text per club, shared by its home fixtures instead of copied into each. An empty ground
    // becomes null but keeps its position, as clubs are looked up by index.
    explicit SharedGrounds(const std::vector<std::string>& grounds) {
        for (const std::string& ground : grounds) {
            texts_.push_back(ground.empty() ? nullptr : std::make_shared<const std::string>(ground));
        }
    }
    std::shared_ptr<const std::string> Of(std::int32_t club) const {
        return static_cast<std::size_t>(club) < texts_.size() ? texts_[static_cast<std::size_t>(club)]
                                                               : nullptr;
    }

private:
    std::vector<std::shared_ptr<const std::string>> texts_;
};

// The one place where a match's day, time and ground are worked out from
// the schedule's rules: the home club's own day and time, or the
// matchday's, and the home club's ground.
Fixture Placed(const Season& season, const SharedGrounds& grounds, std::int32_t day, Leg leg,
               MatchSides sides, std::int32_t place) {
    Fixture fixture;
    fixture.sides = sides;
    fixture.place = static_cast<std::int16_t>(place);
    fixture.matchday = static_cast<std::int16_t>(day);
    fixture.leg = leg;
    // Without a date for the day the fixture stays undated, and season.dates is not dereferenced.
    if (season.DateOf(day) != nullptr) {
        fixture.SetWhen(season.dates->MatchOf(day, sides.home));
    }
    fixture.ground = grounds.Of(sides.home);
    return fixture;
}

// Begin sizes the tally before any matchday is added to it, and Finish must come after the walk.
// Finish is not one of the engine's events, so the caller has to call it or the venue counts are
// not stored.
class CollectEvents final : public ChampionshipEvents {
public:
    // The grounds are taken here, once, so season.grounds must be set before the collector is
    // made.
    explicit CollectEvents(Season& season) : season_(season), grounds_(season.grounds) {}

    void Begin(const FixtureTable& table, const CalendarPlan& plan) override {
        season_.plan = plan;
        season_.matchesPerMatchday = table.MatchesPerMatchday();
        season_.matchdays.reserve(static_cast<std::size_t>(plan.matchdayCount));
        tally_.Reset(table.TeamCount());
    }

    // Kept because neither the completion nor the failure event gives the leg.
    void MatchdayOpened(std::int32_t /*day*/, Leg leg) override { leg_ = leg; }

    void MatchdayCompleted(std::int32_t day, const Matchday& matchday,
                           const FixtureTable& table) override {
        SeasonMatchday& collected = season_.matchdays.emplace_back();
        collected.number = day;
        collected.leg = leg_;
        collected.resting = matchday.restingTeam;
        collected.matches.reserve(matchday.Matches().size());
        for (std::size_t i = 0; i < matchday.Matches().size(); ++i) {
            collected.matches.push_back(
                Placed(season_, grounds_, day, leg_, matchday.Sides(i, table),
                       static_cast<std::int32_t>(i + 1)));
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
    const SharedGrounds grounds_;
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

// Inverts the numbering by search: with teamOfNumber 2, 0, 1, team 0 is found at position 1 and
// gets number 2. Without a Berger numbering, the number follows the place in the list.
std::int32_t Season::NumberOf(std::int32_t team) const {
    const std::vector<std::int32_t>& order = calendar.numbering.teamOfNumber;
    if (calendar.method != Method::kBerger || order.empty()) {
        return team + 1;
    }
    return static_cast<std::int32_t>(std::find(order.begin(), order.end(), team) - order.begin()) +
           1;
}

// An order whose size differs from the team list is not used, so the result has as many entries as
// there are teams.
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
    // One row per team and one column per matchday: with 6 matchdays, team 2 on the third is at 2
    // * 6 + 2 = 14. Each match fills two cells, one per side; a resting team's cell keeps its
    // default value. The pointers lead into this season's matchdays and hold only while those are
    // not changed.
    std::vector<TeamFixture> fixtures(teams.size() * days);
    for (std::size_t index = 0; index < days; ++index) {
        for (const Fixture& match : matchdays[index].matches) {
            const MatchSides sides = match.sides;
            fixtures[static_cast<std::size_t>(sides.home) * days + index] = {sides.away, true, &match};
            fixtures[static_cast<std::size_t>(sides.away) * days + index] = {sides.home, false,
                                                                             &match};
        }
    }
    return fixtures;
}

Season CollectSeason(std::vector<std::string> teams, const CalendarOptions& calendar,
                     std::optional<SeasonDates> dates, std::optional<std::uint64_t> drawSeed,
                     std::vector<std::string> grounds) {
    Season season;
    season.teams = std::move(teams);
    season.grounds = std::move(grounds);
    season.calendar = calendar;
    season.dates = std::move(dates);
    season.drawSeed = drawSeed;
    CollectEvents events(season);
    WalkChampionship(season.teams.size(), events, calendar);
    events.Finish();
    return season;
}

// Replaces the stored totals with a count of the matchdays as they now stand. In a season narrowed
// to one team, only the matches left would count.
void CountVenues(Season& season) {
    VenueTally tally(season.TeamCount());
    for (const SeasonMatchday& matchday : season.matchdays) {
        for (const Fixture& match : matchday.matches) {
            tally.AddMatch(match.sides);
        }
        if (matchday.resting != kNoTeam) {
            tally.AddRest(matchday.resting);
        }
    }
    const auto teams = tally.Teams();
    season.venues.assign(teams.begin(), teams.end());
    season.totalBreaks = tally.TotalBreaks();
}

void PlaceFixtures(Season& season, std::optional<SeasonDates> dates,
                   std::vector<std::string> grounds) {
    season.dates = std::move(dates);
    season.grounds = std::move(grounds);
    // Built from the new grounds, while Placed reads the new dates from the season, so both
    // assignments must come first.
    const SharedGrounds shared(season.grounds);
    for (SeasonMatchday& matchday : season.matchdays) {
        for (Fixture& match : matchday.matches) {
            // Only the time and the ground are taken from the new fixture; sides, leg and place
            // stay as they were.
            Fixture placed =
                Placed(season, shared, matchday.number, matchday.leg, match.sides, match.place);
            match.SetWhen(placed.When());
            match.ground = std::move(placed.ground);
        }
    }
}

// Works on its own copy. Matchdays left without matches are kept, so their positions still hold,
// and venues and totalBreaks are not counted again.
Season NarrowedTo(Season season, std::int32_t team) {
    const TeamFilter filter(team);
    for (SeasonMatchday& matchday : season.matchdays) {
        std::erase_if(matchday.matches,
                      [&](const Fixture& match) { return !filter.KeepsMatch(match.sides); });
        if (!filter.KeepsTeam(matchday.resting)) {
            matchday.resting = kNoTeam;
        }
    }
    season.onlyTeam = team;
    return season;
}

}  // namespace sferandi::season
