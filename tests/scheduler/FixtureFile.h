#pragma once

// Reads the expected texts kept next to the tests in fixtures/.

#include <string>
#include <string_view>
#include <vector>

namespace sferandi::testing {

// The lines of a fixture file, without their terminators (a carriage return
// left by a Windows checkout is dropped too). Throws std::runtime_error when
// the file cannot be read, so a missing fixture fails the test that needs it.
std::vector<std::string> ReadFixtureLines(std::string_view fileName);

}  // namespace sferandi::testing
