#pragma once

// The options that mean something only once the names are known: the team
// of --squadra, and the matchdays' dates, whose count depends on the number
// of teams and on the return leg.

#include <optional>

#include "DriverRequest.h"

namespace sferandi::cli {

// Fills report.onlyTeam and dates from what the options gave, or says why
// the options cannot go together. The names must already be checked.
std::optional<DriverInputError> ApplyOptionsAfterNames(DriverRequest& request);

}  // namespace sferandi::cli
