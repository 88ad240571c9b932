#pragma once

// For the GoogleTest suites: the engine's calendar, walked by the kit and
// expected to pass every one of its checks.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "WalkCheck.h"

namespace sferandi::testing {

inline RecordedCalendar ValidCalendar(std::int32_t teamCount, const CalendarOptions& options = {}) {
    CheckedCalendar walked = WalkCalendar(teamCount, options);
    EXPECT_EQ(walked.broken, std::vector<std::string>{}) << "the calendar of " << teamCount << " teams";
    return std::move(walked.calendar);
}

}  // namespace sferandi::testing
