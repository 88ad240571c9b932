#pragma once

// A planned season as one value, the calendar of the document: who holds
// which Berger number, every matchday the engine built (its fixtures, each
// with its own date, time and ground, the resting team, its leg and date),
// where a classic run failed, and each team's venue counts. It is
// collected from the engine once; views and writers only read it.

#include <QUuid>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "CalendarOptions.h"
#include "ChampionshipWalk.h"
#include "ChangeLog.h"
#include "Fixture.h"
#include "Matchday.h"
#include "SeasonDates.h"
#include "VenueTally.h"

namespace sferandi::season {

struct SeasonMatchday {
    std::int32_t number = 0;  // from 1, numbered on through the return leg
    Leg leg = Leg::kFirst;
    std::vector<Fixture> matches;  // in the table's order
    std::int32_t resting = kNoTeam;
};

// One team on one matchday: whom it meets and where, or its rest.
struct TeamFixture {
    std::int32_t opponent = kNoTeam;  // kNoTeam: the team rests
    bool home = false;
    const Fixture* fixture = nullptr;  // in the season it was read from
};

struct Season {
    std::string name;                // the championship's, or empty
    // The season's identity and each team's (see Identity.h); empty when
    // the season was collected without them.
    QUuid identity;
    std::vector<QUuid> clubIds;
    std::vector<std::string> teams;  // team index = position
    CalendarOptions calendar;        // method, legs and numbering used
    CalendarPlan plan;
    std::int32_t matchesPerMatchday = 0;
    std::optional<std::uint64_t> drawSeed;
    // The completed matchdays, in order.
    std::vector<SeasonMatchday> matchdays;
    // The matchday that failed (only the classic method fails), or 0.
    std::int32_t failedDay = 0;
    Leg failedLeg = Leg::kFirst;
    // Each team's counts over the completed matchdays, and their breaks.
    std::vector<TeamVenues> venues;
    std::int32_t totalBreaks = 0;
    // The date of every planned matchday, when the season has dates.
    std::optional<SeasonDates> dates;
    // Set on a season narrowed to one team: only its matches and its own
    // rest are left in `matchdays`; the counts stay the league's.
    std::optional<std::int32_t> onlyTeam;
    // Each team's ground, by team: empty when none is given, and the whole
    // list empty when no team has one.
    std::vector<std::string> grounds;
    // Once the calendar is published: when, the matchdays as planned before
    // any change (shared, never edited), and every change as applied, in
    // order (see ApplyChanges.h). A season never published has none.
    std::optional<QDateTime> published;
    std::shared_ptr<const std::vector<SeasonMatchday>> planned;
    std::vector<ChangeEntry> changeLog;

    std::int32_t TeamCount() const { return static_cast<std::int32_t>(teams.size()); }
    bool Complete() const { return failedDay == 0; }
    bool TwoLegs() const { return plan.returnLeg != ReturnLeg::kNone; }
    const std::string& Name(std::int32_t team) const {
        return teams[static_cast<std::size_t>(team)];
    }
    // Whether a team's own lines (its summary, its rest) are shown.
    bool KeepsTeam(std::int32_t team) const { return !onlyTeam || *onlyTeam == team; }
    // The date of matchday `number`, when the season has dates for it.
    const QDate* DateOf(std::int32_t number) const {
        return dates ? dates->DateOf(number) : nullptr;
    }
    bool HasGrounds() const { return !grounds.empty(); }
    // Whether some club has its own home day and time, so that a match may
    // be played apart from its matchday.
    bool HasOwnTimes() const { return dates && !dates->homeKickOffs.empty(); }
    // When the matches of matchday `number` are played unless a club's own
    // kick-off moves one, when the season has dates.
    std::optional<MatchTime> MatchdayTime(std::int32_t number) const {
        const QDate* date = DateOf(number);
        return date ? std::optional(MatchTime{*date, dates->kickOff}) : std::nullopt;
    }
    // The number the team holds, from 1: its Berger number, which the draw
    // and the constraints give, or with the classic method its place in
    // the list.
    std::int32_t NumberOf(std::int32_t team) const;
    // Every team, in the order of their numbers.
    std::vector<std::int32_t> TeamsByNumber() const;
    // The rows of a grid of teams by matchday: every team, or the one shown.
    std::vector<std::int32_t> GridTeams() const;
    // What each team does on each completed matchday, team-major:
    // [team * matchdays.size() + index].
    std::vector<TeamFixture> Fixtures() const;
};

// Walks the engine once for `teams` under `calendar` and keeps everything
// every view and writer needs, each fixture placed on its date, time and
// ground (`grounds` by team, or empty). Throws TeamCountError unless there
// are 2 to 40 teams.
Season CollectSeason(std::vector<std::string> teams, const CalendarOptions& calendar,
                     std::optional<SeasonDates> dates = std::nullopt,
                     std::optional<std::uint64_t> drawSeed = std::nullopt,
                     std::vector<std::string> grounds = {});

// Counts each team's home and away matches, rests and breaks over the
// season's matchdays again, as a season read back from a file needs.
void CountVenues(Season& season);

// Places every fixture again by the rules, as a season collected with
// `dates` and `grounds` would: for a saved calendar whose start, times or
// grounds have changed since.
void PlaceFixtures(Season& season, std::optional<SeasonDates> dates,
                   std::vector<std::string> grounds);

// The same season as one team sees it: its matches, its own rest, and the
// counts of the whole league. `team` must be a team of the season.
Season NarrowedTo(Season season, std::int32_t team);

}  // namespace sferandi::season
