#pragma once

// What the driver is asked to do, or why it cannot be done.

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "CalendarReport.h"
#include "ConstraintRequest.h"
#include "OutputFormat.h"
#include "SeasonDates.h"
#include "SeasonOptions.h"

namespace sferandi::cli {

// --formato picks one of the outputs library's formats.
using outputs::OutputFormat;
using outputs::OutputFormatList;
using outputs::ParseOutputFormat;

struct DriverRequest {
    bool showHelp = false;
    // Trimmed, well-formed UTF-8 of at most kMaxNameLength characters, free
    // of control characters but the tab, and in the order given (position =
    // team index); their count is one the calendar accepts. Empty for help.
    std::vector<std::string> names;
    // The header's date-time line as given; without it the clock is read.
    std::optional<std::string> stamp;
    OutputFormat format = OutputFormat::kText;
    // Method, return leg and per-team summary.
    ReportOptions report;
    // Set by --inizio and the options that go with it, once the names fix
    // the count of matchdays.
    std::optional<season::SeasonDates> dates;
    // The date options as given.
    SeasonOptions season;
    // --squadra as given; report.onlyTeam once the names are known.
    std::optional<std::string> onlyTeamName;
    // --sorteggio, --numero, --stesso-campo, --in-trasferta, --in-casa.
    ConstraintRequest constraints;
};

struct DriverInputError {
    enum class Kind { kUsage, kReadFailure };
    Kind kind = Kind::kUsage;
    // Italian, one line, without the program's name in front.
    std::string message;
};

using DriverInput = std::variant<DriverRequest, DriverInputError>;

}  // namespace sferandi::cli
