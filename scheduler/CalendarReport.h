#pragma once

// The text report written as the engine builds the calendar: one call is
// one calendar run, from the ordered team names to the finished text in a
// line sink. The window writes its report this way; ReportComposer lays out
// the lines.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "CalendarOptions.h"
#include "LineSink.h"
#include "ReportComposer.h"

namespace sferandi {

// Clears the sink and writes the calendar of the teams, the name at position
// i being team i. `stamp` is the date-time line of the header, taken by the
// caller when the run starts. Names are never compared: equal names are
// distinct teams. Returns false when the run ended in ERRORE.
bool BuildChampionship(std::span<const std::string> names, LineSink& sink,
                       std::string_view stamp);

// What a report may show beyond the window's calendar.
struct ReportOptions {
    CalendarOptions calendar;
    // The per-team venue counts after the last matchday.
    bool teamSummary = false;
    // Only this team's matches, its rest and its summary line: the team's
    // index, below the count of names. Read through TeamFilter.
    std::optional<std::int32_t> onlyTeam;
    // The seed of the draw that gave the Berger numbers, named in the
    // header so that anyone can repeat the draw.
    std::optional<std::uint64_t> drawSeed;
};

// The same report for the method and legs in `options`. Beyond the window's
// calendar the header names the method and the return leg, and each
// matchday of a two-leg calendar names its leg. Narrowed to one team, the
// header names it and the league-wide break total is left out. With default
// options the text is the window's, line for line.
bool BuildChampionship(std::span<const std::string> names, LineSink& sink,
                       std::string_view stamp, const ReportOptions& options);

}  // namespace sferandi
