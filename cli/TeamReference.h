#pragma once

// A team as an option names it: by its name, or as "#K", the K-th name of
// the list, for names that hold the option's separators.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "DriverRequest.h"

namespace sferandi::cli {

// The team `reference` names among `names`; or nothing, with `error` set
// to the message, which names the option by `described` (the option and
// its value, quoted).
std::optional<std::int32_t> ResolveTeamReference(std::string_view described,
                                                 std::string_view reference,
                                                 const std::vector<std::string>& names,
                                                 std::optional<DriverInputError>& error);

}  // namespace sferandi::cli
