/*
 * Gathers a whole championship into a PrintableCalendar for page layouts, and splits its matchdays
 * into column groups. CollectCalendar runs the walk with a collector that fills the calendar event
 * by event, then indexes the fixtures by team and matchday. If a matchday fails, the calendar
 * keeps those completed before it, along with the failed day and its leg.
 */
#include "PrintableCalendar.h"

#include <algorithm>

namespace sferandi::cli {

namespace {

class CollectEvents final : public ChampionshipEvents {
public:
    explicit CollectEvents(PrintableCalendar& calendar) : calendar_(calendar) {}

    void Begin(const FixtureTable& table, const CalendarPlan& plan) override {
        calendar_.plan = plan;
        calendar_.matchesPerMatchday = table.MatchesPerMatchday();
        calendar_.matchdays.reserve(static_cast<std::size_t>(plan.matchdayCount));
    }

    // The later events do not carry the leg, so it is remembered here for whichever of them closes
    // this matchday.
    void MatchdayOpened(std::int32_t /*day*/, Leg leg) override { leg_ = leg; }

    void MatchdayCompleted(std::int32_t day, const Matchday& matchday,
                           const FixtureTable& table) override {
        PrintedMatchday& printed = calendar_.matchdays.emplace_back();
        printed.number = day;
        printed.leg = leg_;
        printed.resting = matchday.restingTeam;
        printed.matches.reserve(matchday.Matches().size());
        for (std::size_t i = 0; i < matchday.Matches().size(); ++i) {
            printed.matches.push_back(matchday.Sides(i, table));
        }
    }

    void MatchdayFailed(std::int32_t day) override {
        calendar_.failedDay = day;
        calendar_.failedLeg = leg_;
    }

private:
    PrintableCalendar& calendar_;
    Leg leg_ = Leg::kFirst;
};

}  // namespace

// Lays the fixtures out as one row per team and one column per matchday: with 6 matchdays, team 2
// at index 3 is cell 2 * 6 + 3 = 15. Each match fills two cells, one from each side. A team that
// rests keeps the default TeamFixture.
void PrintableCalendar::IndexFixtures() {
    const std::size_t days = matchdays.size();
    fixtures_.assign(names.size() * days, TeamFixture{});
    for (std::size_t index = 0; index < days; ++index) {
        for (const MatchSides& sides : matchdays[index].matches) {
            fixtures_[static_cast<std::size_t>(sides.home) * days + index] = {sides.away, true};
            fixtures_[static_cast<std::size_t>(sides.away) * days + index] = {sides.home, false};
        }
    }
}

PrintableCalendar CollectCalendar(std::span<const std::string> names,
                                  const CalendarOptions& options) {
    PrintableCalendar calendar;
    calendar.names = names;
    CollectEvents events(calendar);
    WalkChampionship(names.size(), events, options);
    // Indexing has to wait for the walk, since the row width is the number of matchdays actually
    // collected.
    calendar.IndexFixtures();
    return calendar;
}

// Uses the fewest spans that respect maxColumns, with lengths that differ by at most one. For 38
// matchdays and 10 columns: 4 parts, base 9, remainder 2, so 10, 10, 9 and 9.
std::vector<MatchdaySpan> BalancedSpans(std::size_t matchdayCount, std::size_t maxColumns) {
    std::vector<MatchdaySpan> spans;
    if (matchdayCount == 0) {
        return spans;
    }
    // A limit of zero would divide by zero below, so it counts as one column.
    maxColumns = std::max<std::size_t>(maxColumns, 1);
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
