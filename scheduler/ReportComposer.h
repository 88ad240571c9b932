#pragma once

// The text report's lines, composed in one place for whoever feeds them:
// the walk over the matchdays as the engine builds them (the window's
// report), or a season collected beforehand (the driver's). Given the same
// calendar both give the same bytes.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "ChampionshipWalk.h"
#include "LineSink.h"
#include "Matchday.h"
#include "VenueTally.h"

namespace sferandi {

// The line that opens and closes every block of the report.
inline constexpr std::string_view kSeparator = "===================================";

// What the header tells before the first matchday.
struct ReportHeader {
    // The date-time line, taken by the caller when the run starts.
    std::string_view stamp;
    CalendarPlan plan;
    std::int32_t matchesPerMatchday = 0;
    // Narrowed to one team: the header names it and the summary keeps only
    // its line, without the league-wide break total.
    std::optional<std::int32_t> onlyTeam;
    // The seed of the draw that gave the Berger numbers, so that anyone can
    // repeat the draw.
    std::optional<std::uint64_t> drawSeed;
    // The Berger numbering used: the header says when the table is read
    // from its last round to its first.
    BergerNumbering numbering;
    // The championship's name, the first line under the date-time block;
    // empty: no such line.
    std::string_view name;
};

// Call Header once, then for each matchday OpenMatchday followed by its
// Match and Resting lines and CloseMatchday, or, for the matchday that
// failed, OpenMatchday and Failure; then Summary if wanted. Each line is
// composed in one buffer that keeps its capacity for the run.
class ReportComposer {
public:
    // `names[i]` is team i; both must outlive the composer.
    ReportComposer(LineSink& sink, std::span<const std::string> names);

    // Clears the sink and writes the header. Beyond the window's calendar
    // (Berger, or a return leg) it names the method and the return leg;
    // from then on each matchday of a two-leg calendar names its leg.
    void Header(const ReportHeader& header);
    // "Giornata: 8 (ritorno)", and the matchday's date line when it has one.
    void OpenMatchday(std::int32_t day, Leg leg, std::optional<std::string_view> dateLine);
    // A match, and `note` in brackets after it when there is one.
    void Match(MatchSides sides, std::string_view note = {});
    void Resting(std::int32_t team);
    void CloseMatchday();
    // The ERRORE block after the matchday that could not be built.
    void Failure();
    // Each team's counts (every team's, indexed by team) and the break total.
    void Summary(std::span<const TeamVenues> venues, std::int32_t totalBreaks);

private:
    void Line(std::string_view text);
    void Labelled(std::string_view label, std::int32_t number);
    void Labelled(std::string_view label, std::string_view text);
    std::string_view Name(std::int32_t team) const;

    LineSink& sink_;
    std::span<const std::string> names_;
    std::string line_;
    bool namesLegs_ = false;
    std::optional<std::int32_t> onlyTeam_;
};

}  // namespace sferandi
