#pragma once

// The driver's options for the draw of the Berger numbers and the league's
// constraints, read in three steps: the options' own syntax while the
// command line is read; team and matchday references once the names (and
// the matchdays' dates) are known; the numbering itself once the draw's
// seed is fixed.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string_view>

#include "DriverRequest.h"
#include "NumberingSolver.h"

namespace sferandi::cli {

// Rows of the option table: --sorteggio[=SEME], --numero SQUADRA=K,
// --stesso-campo SQUADRA1,SQUADRA2, --in-trasferta SQUADRA:GIORNATA,
// --in-casa SQUADRA:GIORNATA.
std::optional<DriverInputError> SetDraw(std::optional<std::string_view> value,
                                        DriverRequest& request);
std::optional<DriverInputError> AddFixedNumber(std::optional<std::string_view> value,
                                               DriverRequest& request);
std::optional<DriverInputError> AddSharedGround(std::optional<std::string_view> value,
                                                DriverRequest& request);
std::optional<DriverInputError> AddDayAway(std::optional<std::string_view> value,
                                           DriverRequest& request);
std::optional<DriverInputError> AddDayHome(std::optional<std::string_view> value,
                                           DriverRequest& request);

// After the names and dates: refuses the draw and the constraints with the
// classic method, resolves each team (by name, or "#K" for the K-th name)
// and each matchday (a number, or a date of request.dates), and checks
// numbers and matchdays against the calendar.
std::optional<DriverInputError> ResolveConstraints(DriverRequest& request);

// A seed for a draw asked without one, different from run to run.
std::uint64_t PickSeed();

// With the seed fixed: the numbering that meets every constraint, chosen by
// the draw, into request.report; or the refusal that names a set of
// constraints that cannot hold together. Does nothing without a draw or a
// constraint. Past `timeAllowed`, the refusal says the set could not be
// decided in time.
std::optional<DriverInputError> PlanNumbering(
    DriverRequest& request, std::chrono::milliseconds timeAllowed = kNumberingDeadline);

}  // namespace sferandi::cli
