#pragma once

// What a format's writer makes of a calendar, to hold a whole run of the
// driver to: the season collected straight from the engine, without the
// driver's reading of its input.

#include <optional>
#include <string>
#include <vector>

#include "CalendarOutput.h"
#include "CalendarReport.h"
#include "DriverRun.h"
#include "Season.h"

namespace sferandi::testing {

inline std::string WrittenBy(cli::OutputFormat format, const std::vector<std::string>& teams,
                             const ReportOptions& options = {},
                             const std::optional<season::SeasonDates>& dates = std::nullopt) {
    season::Season season =
        season::CollectSeason(teams, options.calendar, dates, options.drawSeed);
    if (options.onlyTeam) {
        season = season::NarrowedTo(std::move(season), *options.onlyTeam);
    }
    return cli::CalendarOutput(format, season, "X", options.teamSummary, cli::StampMoment("X")).text;
}

}  // namespace sferandi::testing
