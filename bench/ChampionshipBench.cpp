// Whole calendar runs, header to last matchday, into an in-memory sink.

#include <benchmark/benchmark.h>

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "CalendarReport.h"
#include "FixtureTable.h"
#include "MemorySink.h"
#include "Season.h"
#include "TextReport.h"

namespace {

using sferandi::BuildChampionship;
using sferandi::bench::MemorySink;

constexpr std::string_view kStamp = "15/12/2024 10:30:00";

const std::vector<std::string>& FortyNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (std::int32_t i = 1; i <= sferandi::kMaxTeams; ++i) {
            all.push_back("Squadra " + std::to_string(i));
        }
        return all;
    }();
    return names;
}

std::span<const std::string> FirstNames(std::int32_t teams) {
    return std::span(FortyNames()).first(static_cast<std::size_t>(teams));
}

// The largest championship the application lets the user build.
void BM_EightTeams(benchmark::State& state) {
    const auto names = FirstNames(8);
    MemorySink sink;
    for (auto _ : state) {
        BuildChampionship(names, sink, kStamp);
        benchmark::DoNotOptimize(sink.Lines().data());
        benchmark::ClobberMemory();
    }
    if (sink.Lines().size() != 64) {
        state.SkipWithError("an eight-team calendar has 64 lines");
    }
}
BENCHMARK(BM_EightTeams)->Unit(benchmark::kMicrosecond);

// One run for every team count the engine accepts, including the large
// ones that end in the failure block after an exhaustive search.
void BM_SweepTwoToForty(benchmark::State& state) {
    MemorySink sink;
    std::size_t lines = 0;
    for (auto _ : state) {
        lines = 0;
        for (std::int32_t teams = sferandi::kMinTeams; teams <= sferandi::kMaxTeams; ++teams) {
            BuildChampionship(FirstNames(teams), sink, kStamp);
            lines += sink.Lines().size();
            benchmark::DoNotOptimize(sink.Lines().data());
        }
        benchmark::ClobberMemory();
    }
    state.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK(BM_SweepTwoToForty)->Unit(benchmark::kMillisecond);

// A full season for the largest field: 40 teams by the Berger tables with
// the return leg, 78 matchdays, the whole text report with the per-team
// summary.
void BM_BergerFortyWithReturnLeg(benchmark::State& state) {
    sferandi::ReportOptions options;
    options.calendar.method = sferandi::Method::kBerger;
    options.calendar.returnLeg = sferandi::ReturnLeg::kMirrored;
    options.teamSummary = true;
    MemorySink sink;
    for (auto _ : state) {
        BuildChampionship(FortyNames(), sink, kStamp, options);
        benchmark::DoNotOptimize(sink.Lines().data());
        benchmark::ClobberMemory();
    }
    // Header 10, per matchday 4 + 20, summary 4 + 40 + 2.
    if (sink.Lines().size() != 10 + 78 * 24 + 46) {
        state.SkipWithError("a 40-team season has 1928 lines");
    }
}
BENCHMARK(BM_BergerFortyWithReturnLeg)->Unit(benchmark::kMicrosecond);

// The same season as the driver writes it: collected once, then written
// from the collected value.
void BM_BergerFortyWithReturnLegFromSeason(benchmark::State& state) {
    sferandi::CalendarOptions calendar;
    calendar.method = sferandi::Method::kBerger;
    calendar.returnLeg = sferandi::ReturnLeg::kMirrored;
    sferandi::outputs::RunContext context;
    context.stamp = kStamp;
    context.teamSummary = true;
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string text =
            sferandi::outputs::TextReport(sferandi::season::CollectSeason(FortyNames(), calendar),
                                          context)
                .text;
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_BergerFortyWithReturnLegFromSeason)->Unit(benchmark::kMicrosecond);

}  // namespace
