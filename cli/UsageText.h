#pragma once

#include <string>
#include <string_view>

namespace sferandi::cli {

// The name under which the driver is installed and signs its messages.
inline constexpr std::string_view kProgramName = "sferandi-calendario";

// What --help prints: how to call the driver, in Italian.
std::string UsageText();

}  // namespace sferandi::cli
