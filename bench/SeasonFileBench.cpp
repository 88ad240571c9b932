// The season file of the largest season, 40 clubs with both legs: its
// 1560 fixtures written and read back, as saving and opening it does.

#include <benchmark/benchmark.h>

#include <string>
#include <variant>
#include <vector>

#include "Plan.h"
#include "SavedCalendar.h"
#include "SeasonFile.h"

namespace {

using namespace sferandi;

season::SeasonSpec FortyWithDates() {
    season::SeasonSpec asked;
    for (int i = 1; i <= 40; ++i) {
        asked.teams.push_back("Squadra " + std::to_string(i));
    }
    asked.method = Method::kBerger;
    asked.returnLeg = ReturnLeg::kMirrored;
    asked.start = QDate(2027, 9, 5);
    asked.kickOff = QTime(15, 0);
    asked.zone = "Europe/Rome";
    // The first number is the club's place in `teams`, counted from 0, so these two grounds go to
    // "Squadra 1" and "Squadra 2"; the other 38 clubs have none.
    asked.grounds = {{0, "Stadio Comunale, via Roma 1"}, {1, "Campo sportivo"}};
    return asked;
}

void BM_SeasonFileFortyTeamsWrittenAndRead(benchmark::State& state) {
    const season::SeasonSpec asked = FortyWithDates();
    // Planned once, ahead of the loop, so the timing leaves planning out; `std::get` throws if the
    // plan gives anything but a season.
    const season::Season planned = std::get<season::Season>(season::Plan(asked));
    const season::SeasonSpec saved = season::SeasonToSave(asked, &planned);
    std::size_t bytes = 0;
    for (auto _ : state) {
        const QByteArray written = season::SeasonFileBytes(saved);
        const season::SeasonFileRead read = season::ParseSeasonFile(written);
        // `SkipWithError` marks the run as failed but doesn't leave the loop, hence the `break`.
        if (!std::holds_alternative<season::SeasonSpec>(read)) {
            state.SkipWithError("the file written is not read back");
            break;
        }
        bytes = static_cast<std::size_t>(written.size());
        benchmark::DoNotOptimize(read);
    }
    // The size from the last pass that read back, as a plain count and not a rate; 0 if the first
    // pass failed.
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SeasonFileFortyTeamsWrittenAndRead)->Unit(benchmark::kMillisecond);

}  // namespace
