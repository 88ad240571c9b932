#pragma once

// The date of every matchday, from the first one, the gap between them and
// the dates on which no football is played.

#include <QDate>
#include <cstdint>
#include <span>
#include <vector>

namespace sferandi::season {

// `count` dates: the first is `first`, each next one `cadenceDays` later. A
// matchday whose date is skipped moves on by one cadence, as often as it
// takes, and every later matchday moves with it. Skipped dates on which no
// matchday would fall change nothing.
std::vector<QDate> MatchdayDates(QDate first, std::int32_t cadenceDays,
                                 std::span<const QDate> skipped, std::int32_t count);

}  // namespace sferandi::season
