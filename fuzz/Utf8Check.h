#pragma once

// An independent check of well-formed UTF-8, so that the fuzz target does
// not judge the driver's output with the driver's own decoder.

#include <string_view>

namespace sferandi::fuzz {

// No overlong forms, no surrogates, nothing past U+10FFFF, no cut-off
// sequence.
bool IsWellFormedUtf8(std::string_view text);

}  // namespace sferandi::fuzz
