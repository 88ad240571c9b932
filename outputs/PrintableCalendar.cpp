/*
 * Walks the championship once and keeps what the walk reports, so that pages can be laid out from
 * it afterwards. CollectCalendar hands the walk an event receiver that fills the calendar, then
 * indexes the fixtures for lookup by team and matchday. The index uses the number of matchdays as
 * its stride, so it has to be built after the last one is added. BalancedSpans stands apart and
 * works on counts alone.
 */
#include "PrintableCalendar.h"

#include <algorithm>

#include "TeamFilter.h"

namespace sferandi::cli {

namespace {

class CollectEvents final : public ChampionshipEvents {
public:
    CollectEvents(PrintableCalendar& calendar, TeamFilter filter)
        : calendar_(calendar), filter_(filter) {}

    void Begin(const FixtureTable& table, const CalendarPlan& plan) override {
        calendar_.plan = plan;
        calendar_.matchesPerMatchday = table.MatchesPerMatchday();
        calendar_.matchdays.reserve(static_cast<std::size_t>(plan.matchdayCount));
    }

    // Kept for the events that follow, as neither completion nor failure carries the leg.
    void MatchdayOpened(std::int32_t /*day*/, Leg leg) override { leg_ = leg; }

    void MatchdayCompleted(std::int32_t day, const Matchday& matchday,
                           const FixtureTable& table) override {
        PrintedMatchday& printed = calendar_.matchdays.emplace_back();
        printed.number = day;
        printed.leg = leg_;
        printed.resting = filter_.RestingTeamShown(matchday);
        for (std::size_t i = 0; i < matchday.Matches().size(); ++i) {
            if (const MatchSides sides = matchday.Sides(i, table); filter_.KeepsMatch(sides)) {
                printed.matches.push_back(sides);
            }
        }
    }

    // A failed matchday is recorded here alone and adds no entry to matchdays, so it gets no
    // column in the index.
    void MatchdayFailed(std::int32_t day) override {
        calendar_.failedDay = day;
        calendar_.failedLeg = leg_;
    }

private:
    PrintableCalendar& calendar_;
    TeamFilter filter_;
    Leg leg_ = Leg::kFirst;
};

}  // namespace

void PrintableCalendar::IndexFixtures() {
    const std::size_t days = matchdays.size();
    fixtures_.assign(names.size() * days, TeamFixture{});
    for (std::size_t index = 0; index < days; ++index) {
        for (const MatchSides& sides : matchdays[index].matches) {
            // A match fills two cells, one for each side. With 38 matchdays, team 2 at index 5 has
            // cell 2 * 38 + 5 = 81. Cells that no match fills keep kNoTeam, which reads as a rest.
            fixtures_[static_cast<std::size_t>(sides.home) * days + index] = {sides.away, true};
            fixtures_[static_cast<std::size_t>(sides.away) * days + index] = {sides.home, false};
        }
    }
}

std::vector<std::int32_t> PrintableCalendar::GridTeams() const {
    if (onlyTeam) {
        return {*onlyTeam};
    }
    std::vector<std::int32_t> teams(names.size());
    for (std::size_t team = 0; team < teams.size(); ++team) {
        teams[team] = static_cast<std::int32_t>(team);
    }
    return teams;
}

PrintableCalendar CollectCalendar(std::span<const std::string> names,
                                  const ReportOptions& options) {
    PrintableCalendar calendar;
    calendar.names = names;
    calendar.onlyTeam = options.onlyTeam;
    CollectEvents events(calendar, TeamFilter(options.onlyTeam));
    WalkChampionship(names.size(), events, options.calendar);
    calendar.IndexFixtures();
    return calendar;
}

std::vector<MatchdaySpan> BalancedSpans(std::size_t matchdayCount, std::size_t maxColumns) {
    std::vector<MatchdaySpan> spans;
    if (matchdayCount == 0) {
        return spans;
    }
    // A limit of zero would divide by zero below.
    maxColumns = std::max<std::size_t>(maxColumns, 1);
    // Rounds up: 38 matchdays in at most 15 columns give 52 / 15 = 3 parts. Then base is 12 and
    // longer is 2, so the spans are {0, 13}, {13, 13} and {26, 12}.
    const std::size_t parts = (matchdayCount + maxColumns - 1) / maxColumns;
    const std::size_t base = matchdayCount / parts;
    const std::size_t longer = matchdayCount % parts;  // the first ones take one more
    std::size_t first = 0;
    for (std::size_t part = 0; part < parts; ++part) {
        const std::size_t count = base + (part < longer ? 1 : 0);
        spans.push_back({first, count});
        first += count;
    }
    return spans;
}

}  // namespace sferandi::cli
