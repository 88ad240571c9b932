/*
 * Turns a loose list of skipped days into runs and changes it run by run. An index taken from
 * SkippedRuns holds only until the list changes, as UnskipRun works the runs out afresh.
 */
#include "DateRanges.h"

#include <algorithm>

namespace sferandi::season {

std::vector<DateRun> SkippedRuns(std::span<const QDate> skipped) {
    std::vector<QDate> days(skipped.begin(), skipped.end());
    std::sort(days.begin(), days.end());
    days.erase(std::unique(days.begin(), days.end()), days.end());
    std::vector<DateRun> runs;
    for (const QDate day : days) {
        // Sorted, unique days make one look at the last run enough: 3, 4 and 6 January give 3-4,
        // then 6 alone.
        if (!runs.empty() && runs.back().last.addDays(1) == day) {
            runs.back().last = day;
        } else {
            runs.push_back({day, day});
        }
    }
    return runs;
}

void SkipRun(std::vector<QDate>& skipped, DateRun run) {
    for (QDate day = run.first; day.isValid() && day <= run.last; day = day.addDays(1)) {
        skipped.push_back(day);
    }
    std::sort(skipped.begin(), skipped.end());
    skipped.erase(std::unique(skipped.begin(), skipped.end()), skipped.end());
}

void UnskipRun(std::vector<QDate>& skipped, std::size_t index) {
    const std::vector<DateRun> runs = SkippedRuns(skipped);
    if (index >= runs.size()) {
        return;
    }
    const DateRun run = runs[index];
    std::erase_if(skipped, [run](QDate day) { return day >= run.first && day <= run.last; });
}

QDate SummerAfter(QDate start) {
    const QDate july(start.year(), 7, 1);
    // A start on 1 July itself gets the next year's.
    return start < july ? july : july.addYears(1);
}

// Reads only the first and last entries, so the dates must be in order.
std::optional<QDate> PastTheSummer(std::span<const QDate> matchdays) {
    if (matchdays.empty() || matchdays.back() < SummerAfter(matchdays.front())) {
        return std::nullopt;
    }
    return matchdays.back();
}

}  // namespace sferandi::season
