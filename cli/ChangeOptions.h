#pragma once

// The driver's options that change a published calendar, publish it, draw
// it again or write the notice of its changes: each reads its value into
// the command; the clubs are resolved once the names are known.

#include <optional>
#include <string_view>
#include <vector>

#include "ChangeRequest.h"
#include "DriverRequest.h"

namespace sferandi::cli {

std::optional<DriverInputError> AddPostponed(std::optional<std::string_view> value,
                                             DriverCommand& command);
std::optional<DriverInputError> AddMoved(std::optional<std::string_view> value,
                                         DriverCommand& command);
std::optional<DriverInputError> AddVenueSwap(std::optional<std::string_view> value,
                                             DriverCommand& command);
std::optional<DriverInputError> AddMatchGround(std::optional<std::string_view> value,
                                               DriverCommand& command);
std::optional<DriverInputError> AddMatchdayChange(std::optional<std::string_view> value,
                                                  DriverCommand& command);
std::optional<DriverInputError> AddWithdrawal(std::optional<std::string_view> value,
                                              DriverCommand& command);
std::optional<DriverInputError> SetReason(std::optional<std::string_view> value,
                                          DriverCommand& command);
std::optional<DriverInputError> SetPublish(std::optional<std::string_view> value,
                                           DriverCommand& command);
std::optional<DriverInputError> SetRedraw(std::optional<std::string_view> value,
                                          DriverCommand& command);
std::optional<DriverInputError> SetNotice(std::optional<std::string_view> value,
                                          DriverCommand& command);
bool IsIsoDateValue(std::string_view argument);

// The clubs of every change, among `names`, and the options that must go
// together; or why not.
std::optional<DriverInputError> ResolveChanges(const DriverCommand& command,
                                               const std::vector<std::string>& names,
                                               std::vector<ResolvedChange>& changes);

}  // namespace sferandi::cli
