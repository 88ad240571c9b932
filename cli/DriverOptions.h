#pragma once

// The driver's options: each one's name, whether it takes a value, and what
// it sets in the request. Adding an option is adding a row to the table in
// DriverOptions.cpp.

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "DriverRequest.h"

namespace sferandi::cli {

DriverInputError UsageError(std::string message);

// Reads the option at arguments[i], "--name VALUE", "--name=VALUE" or a bare
// "--name", into the command, moving i past a separate value; or says why
// it cannot.
std::optional<DriverInputError> TakeOption(std::span<const std::string_view> arguments,
                                           std::size_t& i, DriverCommand& command);

}  // namespace sferandi::cli
