// Writing the iCalendar file of a whole season, from collecting the season
// to the finished text.

#include <benchmark/benchmark.h>

#include <string>

#include "IcsCalendar.h"
#include "TwentyDatedTeams.h"

namespace {

using sferandi::outputs::IcsCalendar;

// Twenty teams, both legs: 38 Sundays at 15:00 in Rome, 380 events.
void BM_IcsTwentyTeamsReturnLeg(benchmark::State& state) {
    const auto asked = sferandi::bench::TwentyDatedTeams();
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string text =
            IcsCalendar(sferandi::season::CollectSeason(asked.names, asked.calendar, asked.dates),
                        asked.context)
                .text;
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_IcsTwentyTeamsReturnLeg)->Unit(benchmark::kMillisecond);

}  // namespace
