// Checking a season before it is planned, on the largest a hostile file
// holds: ten thousand dated days at home or away and ten thousand dates
// skipped, in no order (a season file of about 640 KB).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "AskedSeason.h"
#include "Validate.h"

namespace {

using sferandi::season::SeasonConstraint;
using sferandi::season::SeasonSpec;

SeasonSpec TenThousandDatedConstraints() {
    SeasonSpec asked;
    for (int i = 1; i <= 20; ++i) {
        asked.teams.push_back("Club " + std::to_string(i));
    }
    asked.method = sferandi::Method::kBerger;
    asked.returnLeg = sferandi::ReturnLeg::kFide;
    const QDate sunday(2027, 9, 5);
    asked.start = sunday;
    // Every weekday from the first Monday: no matchday moves.
    for (QDate day = sunday.addDays(1); asked.skipped.size() < 10000; day = day.addDays(1)) {
        if (day.dayOfWeek() != Qt::Sunday) {
            asked.skipped.push_back(day);
        }
    }
    std::shuffle(asked.skipped.begin(), asked.skipped.end(), std::mt19937(5));
    for (int i = 0; i < 10000; ++i) {
        asked.constraints.push_back({i % 2 ? SeasonConstraint::Kind::kAway
                                           : SeasonConstraint::Kind::kHome,
                                     (i * 7) % 20, 0, sunday.addDays(7 * (i % 38))});
    }
    return asked;
}

void BM_ValidateTenThousandDatedConstraints(benchmark::State& state) {
    const SeasonSpec asked = TenThousandDatedConstraints();
    std::size_t problems = 0;
    for (auto _ : state) {
        problems = sferandi::season::Validate(asked).size();
        benchmark::DoNotOptimize(problems);
    }
    // Every constraint names a matchday's Sunday: nothing is wrong.
    state.counters["problems"] = static_cast<double>(problems);
}
BENCHMARK(BM_ValidateTenThousandDatedConstraints)->Unit(benchmark::kMillisecond);

}  // namespace
