#pragma once

// Where an ELF executable keeps its version record: an allocated section of
// this name, so that stripping the file keeps it. The build writes it (see
// resources/version) and GetFileVersionInfoA reads it.

#include <string_view>

namespace sferandi::platform {

inline constexpr std::string_view kVersionSectionName = ".sferandi.version";

}  // namespace sferandi::platform
