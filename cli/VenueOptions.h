#pragma once

// The options of the clubs' own grounds and home kick-offs, read in two
// steps like the constraints: their syntax with the command line, their
// teams once the names are known.

#include <optional>
#include <string_view>

#include "DriverRequest.h"

namespace sferandi::cli {

// Rows of the option table: --campo SQUADRA=TESTO (split at the first
// "="), --orario-casa SQUADRA=GIORNO,HH:MM (split at the last "=").
std::optional<DriverInputError> AddGround(std::optional<std::string_view> value,
                                          DriverCommand& command);
std::optional<DriverInputError> AddHomeKickOff(std::optional<std::string_view> value,
                                               DriverCommand& command);

// After the names: the teams of the options given, whose lists replace
// the season's (the file's) when given at all. The SeasonSpec's teams must
// already hold; the entries are checked by season::ValidateVenues.
std::optional<DriverInputError> ResolveVenues(const VenueRequest& request,
                                              season::SeasonSpec& asked);

}  // namespace sferandi::cli
