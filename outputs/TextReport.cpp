#include "TextReport.h"

#include "DateText.h"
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
    report.OpenMatchday(number, leg, date ? std::optional<std::string_view>(*date) : std::nullopt);
}

}  // namespace

CalendarText TextReport(const season::Season& season, const RunContext& context) {
    TextBufferSink sink;
    ReportComposer report(sink, season.teams);
    report.Header({context.stamp, season.plan, season.matchesPerMatchday, season.onlyTeam,
                   season.drawSeed, season.calendar.numbering});
    for (const season::SeasonMatchday& matchday : season.matchdays) {
        OpenMatchday(report, season, matchday.number, matchday.leg);
        for (const season::SeasonMatch& match : matchday.matches) {
            report.Match(match.sides);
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
