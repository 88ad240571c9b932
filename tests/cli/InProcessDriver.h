#pragma once

// The driver's run made in-process, through the same function main() calls:
// the tables of what the driver writes need no child process per row.

#include <string>
#include <string_view>
#include <vector>

#include "DriverRun.h"

namespace sferandi::testing {

// What the header shows in place of the clock when a run gives no --stamp.
inline constexpr std::string_view kClockStamp = "<orologio>";

// `standardInput` is what the run would read on standard input.
cli::DriverRun RunInProcess(const std::vector<std::string>& arguments,
                            std::string_view standardInput = {});

}  // namespace sferandi::testing
