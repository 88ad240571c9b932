// Writing the iCalendar file of a whole season, from the calendar run to the
// finished text.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "IcsCalendar.h"

namespace {

using sferandi::cli::IcsCalendar;
using sferandi::season::SeasonDates;

// Twenty teams, both legs: 38 Sundays at 15:00 in Rome, 380 events.
void BM_IcsTwentyTeamsReturnLeg(benchmark::State& state) {
    std::vector<std::string> names;
    for (int i = 1; i <= 20; ++i) {
        names.push_back("Squadra " + std::to_string(i));
    }
    sferandi::ReportOptions options;
    options.calendar.method = sferandi::Method::kBerger;
    options.calendar.returnLeg = sferandi::ReturnLeg::kMirrored;
    SeasonDates dates;
    for (int day = 0; day < 38; ++day) {
        dates.matchdays.push_back(QDate(2027, 1, 10).addDays(7 * day));
    }
    dates.kickOff = QTime(15, 0);
    dates.zone = QTimeZone("Europe/Rome");
    const QDateTime generated(QDate(2026, 12, 15), QTime(9, 30), QTimeZone::utc());

    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string text = IcsCalendar(names, options, dates, generated).text;
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_IcsTwentyTeamsReturnLeg)->Unit(benchmark::kMillisecond);

}  // namespace
