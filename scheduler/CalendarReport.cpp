/*
 * Turns a walk over the championship's matchdays into a report written to the caller's sink.
 * WalkChampionship drives the run by calling back an event object, which passes the matches
 * through a team filter to the composer. When a summary is wanted, the same matchdays also feed a
 * venue tally, which is reported once the walk has returned.
 */
#include "CalendarReport.h"

#include "ChampionshipWalk.h"
#include "FixtureTable.h"
#include "TeamFilter.h"
#include "VenueTally.h"

namespace sferandi {

namespace {

// Feeds the composer each step of the walk over the matchdays.
class ReportEvents final : public ChampionshipEvents {
public:
    ReportEvents(std::span<const std::string> names, LineSink& sink, std::string_view stamp,
                 const ReportOptions& options)
        : composer_(sink, names), stamp_(stamp), options_(options), filter_(options.onlyTeam) {}

    void Begin(const FixtureTable& table, const CalendarPlan& plan) override {
        composer_.Header({.stamp = stamp_,
                          .plan = plan,
                          .matchesPerMatchday = table.MatchesPerMatchday(),
                          .onlyTeam = options_.onlyTeam,
                          .drawSeed = options_.drawSeed,
                          .numbering = options_.calendar.numbering,
                          .name = {}});  // a classic run names no championship
        // The team count is known only once the table arrives. The same flag guards every later
        // use of the tally, so the three checks must agree.
        if (options_.teamSummary) {
            tally_.Reset(table.TeamCount());
        }
    }

    void MatchdayOpened(std::int32_t day, Leg leg) override {
        composer_.OpenMatchday(day, leg, std::nullopt);
    }

    void MatchdayCompleted(std::int32_t /*day*/, const Matchday& matchday,
                           const FixtureTable& table) override {
        for (std::size_t i = 0; i < matchday.Matches().size(); ++i) {
            if (const MatchSides sides = matchday.Sides(i, table); filter_.KeepsMatch(sides)) {
                composer_.Match(sides);
            }
        }
        if (const std::int32_t resting = filter_.RestingTeamShown(matchday); resting != kNoTeam) {
            composer_.Resting(resting);
        }
        composer_.CloseMatchday();
        // The tally receives the whole matchday, including matches the filter kept out of the
        // report.
        if (options_.teamSummary) {
            tally_.Add(matchday, table);
        }
    }

    // Adds nothing to the tally, so the summary rests on completed matchdays alone.
    void MatchdayFailed(std::int32_t /*day*/) override { composer_.Failure(); }

    // After the walk: the per-team summary, when asked for.
    void Finish() {
        if (options_.teamSummary) {
            composer_.Summary(tally_.Teams(), tally_.TotalBreaks());
        }
    }

private:
    ReportComposer composer_;
    std::string_view stamp_;
    // Kept by reference, as stamp_ is a view: the caller's options and stamp text must outlive
    // this object.
    const ReportOptions& options_;
    TeamFilter filter_;
    VenueTally tally_;
};

}  // namespace

bool BuildChampionship(std::span<const std::string> names, LineSink& sink,
                       std::string_view stamp) {
    // The temporary options last until this full expression ends, so the reference held during the
    // walk stays valid.
    return BuildChampionship(names, sink, stamp, ReportOptions{});
}

bool BuildChampionship(std::span<const std::string> names, LineSink& sink,
                       std::string_view stamp, const ReportOptions& options) {
    ReportEvents report(names, sink, stamp, options);
    const bool complete = WalkChampionship(names.size(), report, options.calendar);
    // Runs whatever the walk returned, so an incomplete calendar still gets its summary.
    report.Finish();
    return complete;
}

}  // namespace sferandi
