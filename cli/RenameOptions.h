#pragma once

// --rinomina SQUADRA=NUOVO: a club of the season file takes another name
// and keeps its identity, so that its matches and their calendar events
// stay what they were.

#include <optional>
#include <string_view>

#include "AskedSeason.h"
#include "DriverRequest.h"

namespace sferandi::cli {

std::optional<DriverInputError> AddRename(std::optional<std::string_view> value,
                                          DriverCommand& command);

// Renames the clubs of `asked` as the options ask, in their order.
std::optional<DriverInputError> ResolveRenames(const DriverCommand& command,
                                               season::SeasonSpec& asked);

}  // namespace sferandi::cli
