#pragma once

// The values a season takes when the user leaves them out, and the limits
// of the ones the user gives, defined once for every front end.

#include <cstdint>

namespace sferandi::season {

// A matchday a week.
inline constexpr std::int32_t kDefaultCadenceDays = 7;
inline constexpr std::int32_t kMaxCadenceDays = 365;
// A match with its half-time, as a calendar event.
inline constexpr std::int32_t kDefaultDurationMinutes = 120;
inline constexpr std::int32_t kMaxDurationMinutes = 24 * 60;

}  // namespace sferandi::season
