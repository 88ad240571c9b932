#pragma once

// Dates taken together: the skipped dates read as runs of days (a winter
// break is every day from its first to its last), and how far a season may
// run before it reaches the summer after its start.

#include <QDate>
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

namespace sferandi::season {

// Days from `first` to `last`, both included.
struct DateRun {
    QDate first;
    QDate last;
    friend bool operator==(const DateRun&, const DateRun&) = default;
};

// `skipped` as runs of following days, in order; a date given twice counts
// once.
std::vector<DateRun> SkippedRuns(std::span<const QDate> skipped);

// Adds every day of `run` to `skipped` (when first <= last), which stays
// sorted and without repeats.
void SkipRun(std::vector<QDate>& skipped, DateRun run);

// Takes run `index` of SkippedRuns(skipped) out of `skipped`.
void UnskipRun(std::vector<QDate>& skipped, std::size_t index);

// The first 1 July after `start`: a season that starts before the summer
// should be over by then.
QDate SummerAfter(QDate start);

// The last matchday, when it falls on or after SummerAfter(first).
std::optional<QDate> PastTheSummer(std::span<const QDate> matchdays);

}  // namespace sferandi::season
