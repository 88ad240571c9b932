#include "TextReport.h"

#include <algorithm>
#include <cstddef>

#include "DateText.h"
#include "MatchNotes.h"
#include "ReportComposer.h"
#include "TextBufferSink.h"

namespace sferandi::outputs {

namespace {

// The line under the matchday's number, when the season has its date.
std::optional<std::string> DateLine(const season::Season& season, std::int32_t number) {
    const QDate* date = season.DateOf(number);
    if (date == nullptr) {
        return std::nullopt;
    }
    return MatchdayDateLine(*date, season.dates->kickOff);
}

void OpenMatchday(ReportComposer& report, const season::Season& season, std::int32_t number,
                  Leg leg) {
    const std::optional<std::string> date = DateLine(season, number);
    // The view points into the local string, which outlives the call.
    report.OpenMatchday(number, leg, date ? std::optional<std::string_view>(*date) : std::nullopt);
}

// A little more than the report takes: every match line names two teams of
// about the average length, and each matchday and team has a line or two.
std::size_t ReportSizeEstimate(const season::Season& season) {
    std::size_t names = 0;
    for (const std::string& team : season.teams) {
        names += team.size();
    }
    // Keeps the division below defined when there are no teams.
    const std::size_t teams = std::max<std::size_t>(season.teams.size(), 1);
    std::size_t matches = 0;
    for (const season::SeasonMatchday& matchday : season.matchdays) {
        matches += matchday.matches.size();
    }
    // Twenty teams with 160 bytes of names, 38 matchdays and 380 matches give 1024 + 1824 + 1920 +
    // 380 * 24 = 13888 bytes. The figure only sizes the buffer, so a low one costs a reallocation
    // and no text.
    return 1024 + season.matchdays.size() * 48 + teams * 96 +
           matches * (2 * names / teams + 8);
}

}  // namespace

CalendarText TextReport(const season::Season& season, const RunContext& context) {
    TextBufferSink sink;
    sink.Reserve(ReportSizeEstimate(season));
    ReportComposer report(sink, season.teams);
    report.Header({context.stamp, season.plan, season.matchesPerMatchday, season.onlyTeam,
                   season.drawSeed, season.calendar.numbering, season.name});
    // Only a club's own kick-off, or a change, moves a match off its
    // matchday's time.
    const bool ownTimes = season.HasOwnTimes();
    for (const season::SeasonMatchday& matchday : season.matchdays) {
        OpenMatchday(report, season, matchday.number, matchday.leg);
        for (const season::Fixture& match : matchday.matches) {
            const std::optional<std::string> note =
                ownTimes || match.state != season::FixtureState::kPlanned
                    ? MatchNote(season, match)
                    : std::nullopt;
            if (note) {
                report.Match(match.sides, *note);
            } else {
                report.Match(match.sides);
            }
        }
        if (matchday.resting != kNoTeam) {
            report.Resting(matchday.resting);
        }
        report.CloseMatchday();
    }
    if (!season.Complete()) {
        OpenMatchday(report, season, season.failedDay, season.failedLeg);
        report.Failure();
    }
    if (context.teamSummary) {
        report.Summary(season.venues, season.totalBreaks);
    }
    return {sink.TakeText(), season.Complete()};
}

}  // namespace sferandi::outputs
