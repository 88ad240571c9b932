#pragma once

// The driver's options for the draw of the Berger numbers and the league's
// constraints, read in two steps: the options' own syntax while the command
// line is read; team and matchday references once the names (and the
// matchdays' dates) are known.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "DriverRequest.h"

namespace sferandi::cli {

// Rows of the option table: --sorteggio[=SEME], --numero SQUADRA=K,
// --stesso-campo SQUADRA1,SQUADRA2, --in-trasferta SQUADRA:GIORNATA,
// --in-casa SQUADRA:GIORNATA.
std::optional<DriverInputError> SetDraw(std::optional<std::string_view> value,
                                        DriverCommand& command);
std::optional<DriverInputError> AddFixedNumber(std::optional<std::string_view> value,
                                               DriverCommand& command);
std::optional<DriverInputError> AddSharedGround(std::optional<std::string_view> value,
                                                DriverCommand& command);
std::optional<DriverInputError> AddDayAway(std::optional<std::string_view> value,
                                           DriverCommand& command);
std::optional<DriverInputError> AddDayHome(std::optional<std::string_view> value,
                                           DriverCommand& command);

// After the names and dates: resolves each entry's team (by name, or "#K"
// for the K-th name) and matchday (a number, or a date), appends it to
// SeasonSpec.constraints with the label the messages give it, and checks it
// against the calendar, entry after entry. The SeasonSpec's teams and schedule
// must already hold.
std::optional<DriverInputError> ResolveConstraints(
    const std::vector<ConstraintRequest::Entry>& entries, season::SeasonSpec& asked,
    std::vector<std::string>& labels);

}  // namespace sferandi::cli
