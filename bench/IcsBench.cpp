// Writing the iCalendar file of a whole season, from collecting the season
// to the finished text.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "IcsCalendar.h"
#include "Season.h"

namespace {

using sferandi::outputs::IcsCalendar;
using sferandi::season::SeasonDates;

// Twenty teams, both legs: 38 Sundays at 15:00 in Rome, 380 events.
void BM_IcsTwentyTeamsReturnLeg(benchmark::State& state) {
    std::vector<std::string> names;
    for (int i = 1; i <= 20; ++i) {
        names.push_back("Squadra " + std::to_string(i));
    }
    sferandi::CalendarOptions calendar;
    calendar.method = sferandi::Method::kBerger;
    calendar.returnLeg = sferandi::ReturnLeg::kMirrored;
    SeasonDates dates;
    // Twenty teams play 19 matchdays a leg, so two legs need 38 dates. A week apart, they run from
    // 10 January to 26 September 2027 and cross Rome's change to summer time.
    for (int day = 0; day < 38; ++day) {
        dates.matchdays.push_back(QDate(2027, 1, 10).addDays(7 * day));
    }
    dates.kickOff = QTime(15, 0);
    dates.zone = QTimeZone("Europe/Rome");
    // Fixed times instead of the clock, so that each pass writes the same text.
    const sferandi::outputs::RunContext context{
        "15/12/2026 09:30:00", QDateTime(QDate(2026, 12, 15), QTime(9, 30), QTimeZone::utc())};

    std::size_t bytes = 0;
    for (auto _ : state) {
        // Collecting the season sits inside the timed loop, so its cost is part of the figure.
        const std::string text =
            IcsCalendar(sferandi::season::CollectSeason(names, calendar, dates), context).text;
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    // The size of one file, not a total: each pass overwrites it.
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_IcsTwentyTeamsReturnLeg)->Unit(benchmark::kMillisecond);

}  // namespace
