#pragma once

// The date options' values, checked as they are read: --inizio, --cadenza,
// --salta, --ritorno-dal, --ora, --fuso and --durata. Each has the shape of a row's action
// in the driver's option table.

#include <optional>
#include <string_view>

#include "DriverRequest.h"

namespace sferandi::cli {

std::optional<DriverInputError> SetStart(std::optional<std::string_view> value,
                                         DriverCommand& command);
std::optional<DriverInputError> SetReturnFrom(std::optional<std::string_view> value,
                                              DriverCommand& command);
std::optional<DriverInputError> SetCadence(std::optional<std::string_view> value,
                                           DriverCommand& command);
// A comma-separated list; the option may be repeated and the lists add up.
std::optional<DriverInputError> AddSkipped(std::optional<std::string_view> value,
                                           DriverCommand& command);
std::optional<DriverInputError> SetKickOff(std::optional<std::string_view> value,
                                           DriverCommand& command);
std::optional<DriverInputError> SetZone(std::optional<std::string_view> value,
                                        DriverCommand& command);
std::optional<DriverInputError> SetDuration(std::optional<std::string_view> value,
                                            DriverCommand& command);

}  // namespace sferandi::cli
