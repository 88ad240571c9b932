#pragma once

// The expected text reports, one file each in fixtures/, in which "{stamp}"
// stands for the header's date-time line and "{0}", "{1}", ... for the team
// names by index, so one file serves the engine's tests and the driver's,
// whatever names and stamp they use.

#include <string>
#include <string_view>
#include <vector>

namespace sferandi::testing {

// The fixture file's text with the placeholders filled in. Throws
// std::runtime_error when the file cannot be read or names a missing team.
std::string ExpectedReport(std::string_view fixtureFile, std::string_view stamp,
                           const std::vector<std::string>& names);

}  // namespace sferandi::testing
