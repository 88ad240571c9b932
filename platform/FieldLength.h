#pragma once

// The longest text a single-line field of the windows takes: 255 characters
// as Qt's fields count them, in UTF-16 units, so a character beyond the
// Basic Multilingual Plane (most emoji) takes two. The driver holds team
// names to the same limit, so that any name it takes could be typed in.

namespace sferandi::platform {

inline constexpr int kMaxFieldLength = 255;

}  // namespace sferandi::platform
