#pragma once

// The version of the running executable, from the version record built into
// its own file.

#include <cstdint>

namespace sferandi {

// Writes the four parts of the executable's file version, in this order:
// major, minor, release and build. Returns true once they are written. When
// the file carries no version record, or it cannot be read, the four stay as
// the caller set them and the result is false.
bool GetExeVersion(std::uint16_t& major, std::uint16_t& minor, std::uint16_t& release,
                   std::uint16_t& build);

}  // namespace sferandi
