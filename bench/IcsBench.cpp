// Writing the iCalendar file of a whole season, from collecting the season
// to the finished text.

#include <benchmark/benchmark.h>

#include <string>

#include "IcsCalendar.h"
#include "TwentyDatedTeams.h"

namespace {

using sferandi::outputs::IcsCalendar;

// Twenty teams, both legs: 38 Sundays at 15:00 in Rome, 380 events; with
// `ownKickOffs`, every club at home on the Saturday at 18:00, so that every
// event has its own start.
void WriteTwentyTeams(benchmark::State& state, bool ownKickOffs) {
    auto asked = sferandi::bench::TwentyDatedTeams();
    if (ownKickOffs) {
        for (std::int32_t team = 0; team < 20; ++team) {
            asked.dates.homeKickOffs.push_back(sferandi::season::HomeKickOff{
                team, {sferandi::season::HomeDay::Kind::kWeekday, 6}, QTime(18, 0)});
        }
    }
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

void BM_IcsTwentyTeamsReturnLeg(benchmark::State& state) { WriteTwentyTeams(state, false); }
void BM_IcsTwentyTeamsEveryClubsKickOff(benchmark::State& state) {
    WriteTwentyTeams(state, true);
}
BENCHMARK(BM_IcsTwentyTeamsReturnLeg)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IcsTwentyTeamsEveryClubsKickOff)->Unit(benchmark::kMillisecond);

}  // namespace
