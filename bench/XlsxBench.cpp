// Writing the spreadsheet of a whole season, from collecting the season to
// the finished file's bytes: the three sheets, the library's own temporary
// files and the archive, and the copy out of the temporary file.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "Season.h"
#include "XlsxCalendar.h"

namespace {

using sferandi::outputs::XlsxCalendar;
using sferandi::season::SeasonDates;

// Twenty teams, both legs: 38 Sundays at 15:00 in Rome, 380 matches, a
// grid of 760 cells and the summary.
void BM_XlsxTwentyTeamsReturnLeg(benchmark::State& state) {
    std::vector<std::string> names;
    for (int i = 1; i <= 20; ++i) {
        names.push_back("Squadra " + std::to_string(i));
    }
    sferandi::CalendarOptions calendar;
    calendar.method = sferandi::Method::kBerger;
    calendar.returnLeg = sferandi::ReturnLeg::kMirrored;
    SeasonDates dates;
    for (int day = 0; day < 38; ++day) {
        dates.matchdays.push_back(QDate(2027, 1, 10).addDays(7 * day));
    }
    dates.kickOff = QTime(15, 0);
    dates.zone = QTimeZone("Europe/Rome");
    const sferandi::outputs::RunContext context{
        "15/12/2026 09:30:00", QDateTime(QDate(2026, 12, 15), QTime(9, 30), QTimeZone::utc())};

    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string file =
            XlsxCalendar(sferandi::season::CollectSeason(names, calendar, dates), context).text;
        bytes = file.size();
        benchmark::DoNotOptimize(file.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_XlsxTwentyTeamsReturnLeg)->Unit(benchmark::kMillisecond);

}  // namespace
