/*
 * Steps a date forward by a fixed cadence and looks each one up in a sorted copy of the skipped
 * dates, which the caller may therefore pass in any order.
 */
#include "MatchdayDates.h"

#include <algorithm>

namespace sferandi::season {

std::vector<QDate> MatchdayDates(QDate first, std::int32_t cadenceDays,
                                 std::span<const QDate> skipped, std::int32_t count) {
    std::vector<QDate> sortedSkips(skipped.begin(), skipped.end());
    std::sort(sortedSkips.begin(), sortedSkips.end());

    std::vector<QDate> dates;
    // A negative count would become a huge size in the cast; clamped to 0, it gives an empty
    // result.
    dates.reserve(static_cast<std::size_t>(std::max(count, 0)));
    QDate date = first;
    for (std::int32_t day = 0; day < count; ++day) {
        // Dates only grow, so each skipped date can move a matchday once.
        while (std::binary_search(sortedSkips.begin(), sortedSkips.end(), date)) {
            // With cadence 7, a first date of 1 March and 8 March skipped, the dates are 1, 15 and
            // 22 March.
            date = date.addDays(cadenceDays);
        }
        dates.push_back(date);
        date = date.addDays(cadenceDays);
    }
    return dates;
}

}  // namespace sferandi::season
