#pragma once

// --sito CARTELLA: the league's website written into a folder, in place of
// the calendar on standard output.

#include <optional>
#include <string_view>

#include "DriverRequest.h"

namespace sferandi::cli {

std::optional<DriverInputError> SetSiteFolder(std::optional<std::string_view> value,
                                              DriverCommand& command);

// The site holds its own formats and every club's page: the options that
// choose a format or one club's view do not go with it.
std::optional<DriverInputError> CheckSiteOptions(const DriverCommand& command);

}  // namespace sferandi::cli
