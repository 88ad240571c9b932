#pragma once

// Teams, dates and seasons for the tests of the output formats, and the
// text a writer makes of the season that a set of options describes, as
// the driver collects it.

#include <QDate>
#include <QDateTime>
#include <QTimeZone>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "CalendarOptions.h"
#include "CalendarOutput.h"
#include "CalendarReport.h"
#include "RunContext.h"
#include "Season.h"
#include "SeasonDates.h"

namespace sferandi::testing {

// "Club 1", "Club 2", ...: distinct names that need no escaping anywhere and
// hold no " - ", so a match line splits into its two teams.
inline std::vector<std::string> ClubNames(int count) {
    std::vector<std::string> names;
    for (int i = 1; i <= count; ++i) {
        names.push_back("Club " + std::to_string(i));
    }
    return names;
}

// How many matchdays the calendar of `teams` has over its legs.
inline std::size_t MatchdayCount(int teams, ReturnLeg returnLeg) {
    const auto oneLeg = static_cast<std::size_t>(teams - 1 + teams % 2);
    return returnLeg == ReturnLeg::kNone ? oneLeg : 2 * oneLeg;
}

// One matchday a week from `first`, whole days.
inline season::SeasonDates WeeklyDates(QDate first, std::size_t matchdays) {
    season::SeasonDates dates;
    for (std::size_t day = 0; day < matchdays; ++day) {
        dates.matchdays.push_back(first.addDays(7 * static_cast<qint64>(day)));
    }
    return dates;
}

// A fixed moment of the run, for the iCalendar file's DTSTAMP.
inline const QDateTime kGenerated(QDate(2026, 12, 15), QTime(9, 30), QTimeZone::utc());

// The season of `names` under `options`' method, legs and draw seed,
// narrowed to `options.onlyTeam` when set.
inline season::Season SeasonOf(const std::vector<std::string>& names,
                               const ReportOptions& options = {},
                               const std::optional<season::SeasonDates>& dates = std::nullopt) {
    season::Season season = season::CollectSeason(names, options.calendar, dates, options.drawSeed);
    if (options.onlyTeam) {
        season = season::NarrowedTo(std::move(season), *options.onlyTeam);
    }
    return season;
}

// `clubs` of ClubNames by the Berger tables, over `returnLeg`, dated weekly
// from Sunday 10 January 2027 with kick-off at 15:00 when `dated`,
// narrowed to `onlyTeam` when given.
inline season::Season BergerSeason(int clubs, ReturnLeg returnLeg, bool dated,
                                   std::optional<std::int32_t> onlyTeam = std::nullopt) {
    ReportOptions options;
    options.calendar.method = Method::kBerger;
    options.calendar.returnLeg = returnLeg;
    options.onlyTeam = onlyTeam;
    std::optional<season::SeasonDates> dates;
    if (dated) {
        dates = WeeklyDates(QDate(2027, 1, 10), MatchdayCount(clubs, returnLeg));
        dates->kickOff = QTime(15, 0);
    }
    return SeasonOf(ClubNames(clubs), options, dates);
}

// The run's context: the header's stamp, the text report's summary as
// `options` asks, and the fixed moment `generated`.
inline outputs::RunContext ContextOf(std::string_view stamp, const ReportOptions& options = {},
                                     const QDateTime& generated = kGenerated) {
    outputs::RunContext context;
    context.stamp = std::string(stamp);
    context.generated = generated;
    context.teamSummary = options.teamSummary;
    return context;
}

// What the outputs library writes in `format` (any but the PDF) for the
// season and context above.
inline outputs::CalendarText Written(outputs::OutputFormat format,
                                     const std::vector<std::string>& names,
                                     std::string_view stamp, const ReportOptions& options = {},
                                     const std::optional<season::SeasonDates>& dates = std::nullopt,
                                     const QDateTime& generated = kGenerated) {
    return outputs::CalendarOutput(format, SeasonOf(names, options, dates),
                                   ContextOf(stamp, options, generated));
}

}  // namespace sferandi::testing
