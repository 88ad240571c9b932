// Writing the spreadsheet of a whole season, from collecting the season to
// the finished file's bytes: the three sheets, the library's own temporary
// files and the archive, and the copy out of the temporary file.

#include <benchmark/benchmark.h>

#include <string>

#include "TwentyDatedTeams.h"
#include "XlsxCalendar.h"

namespace {

using sferandi::outputs::XlsxCalendar;

// Twenty teams, both legs: 38 Sundays at 15:00 in Rome, 380 matches, a
// grid of 760 cells and the summary.
void BM_XlsxTwentyTeamsReturnLeg(benchmark::State& state) {
    const auto asked = sferandi::bench::TwentyDatedTeams();
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string file =
            XlsxCalendar(sferandi::season::CollectSeason(asked.names, asked.calendar, asked.dates),
                         asked.context)
                .text;
        bytes = file.size();
        benchmark::DoNotOptimize(file.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_XlsxTwentyTeamsReturnLeg)->Unit(benchmark::kMillisecond);

}  // namespace
