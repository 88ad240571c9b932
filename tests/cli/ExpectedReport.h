#pragma once

// Expected calendars are fixture files in which "{stamp}" stands for the
// header's date-time line and "{0}", "{1}", ... for the team names by index,
// so one file serves every set of names.

#include <string>
#include <string_view>
#include <vector>

namespace sferandi::testing {

// The fixture file's text with the placeholders filled in. Throws
// std::runtime_error when the file cannot be read or names a missing team.
std::string ExpectedReport(std::string_view fixtureFile, std::string_view stamp,
                           const std::vector<std::string>& names);

}  // namespace sferandi::testing
