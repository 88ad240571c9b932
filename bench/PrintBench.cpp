// Writing the printable calendar: the PDF, the club sheets and the poster,
// painted on Qt's offscreen platform as the driver does, and the HTML page.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <string>
#include <vector>

#include "CalendarOutput.h"
#include "PdfCalendar.h"
#include "Season.h"

namespace {

using sferandi::CalendarOptions;
using sferandi::Method;
using sferandi::ReturnLeg;
using sferandi::season::CollectSeason;

const sferandi::outputs::RunContext kContext =
    sferandi::outputs::StampedContext("15/12/2026 10:30:00");

// Built on the first call and kept, so later iterations get a reference and don't pay for making
// the strings again.
const std::vector<std::string>& TwentyNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (int i = 1; i <= 20; ++i) {
            all.push_back("Squadra " + std::to_string(i));
        }
        return all;
    }();
    return names;
}

// Twenty teams meet once in 19 matchdays, and the mirrored return doubles that to the 38 dates
// both benchmarks ask of Sundays. A change in the teams or the legs changes that count too.
CalendarOptions BergerBothLegs() {
    CalendarOptions calendar;
    calendar.method = Method::kBerger;
    calendar.returnLeg = ReturnLeg::kMirrored;
    return calendar;
}

sferandi::season::SeasonDates Sundays(int count) {
    sferandi::season::SeasonDates dates;
    for (int day = 0; day < count; ++day) {
        // 10 January 2027 is a Sunday, and steps of seven days stay on Sundays: with a count of 38
        // the last is 26 September 2027.
        dates.matchdays.push_back(QDate(2027, 1, 10).addDays(7 * day));
    }
    dates.kickOff = QTime(15, 0);
    return dates;
}

// Twenty teams, both legs, dated: 38 matchdays, 380 matches, a grid of
// 760 cells.
void BM_PdfTwentyTeamsBothLegs(benchmark::State& state) {
    const sferandi::season::SeasonDates dates = Sundays(38);
    std::size_t bytes = 0;
    // The dates are made before the loop and stay out of the time, while CollectSeason runs inside
    // it and is measured together with the painting.
    for (auto _ : state) {
        const std::string pdf =
            sferandi::outputs::PdfCalendar(CollectSeason(TwentyNames(), BergerBothLegs(), dates),
                                           kContext)
                .text;
        bytes = pdf.size();
        benchmark::DoNotOptimize(pdf.data());
    }
    // Set once after the loop, so it reports the size of the last PDF, not a sum over the
    // iterations.
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_PdfTwentyTeamsBothLegs)->Unit(benchmark::kMillisecond);

// "Squadra 1" to "Squadra COUNT", each grown at its front to at least
// `length` characters of words that wrap, then cut to exactly that many.
std::vector<std::string> Names(int count, std::size_t length) {
    std::vector<std::string> names;
    for (int i = 1; i <= count; ++i) {
        std::string name = "Squadra " + std::to_string(i);
        while (name.size() < length) {
            name.insert(0, "Polisportiva ");
        }
        if (length > 0) {
            name.erase(0, name.size() - length);
        }
        names.push_back(name);
    }
    return names;
}

void ClubSheets(benchmark::State& state, const std::vector<std::string>& names) {
    const int teams = static_cast<int>(names.size());
    const sferandi::season::SeasonDates dates = Sundays(2 * (teams - 1));
    sferandi::outputs::RunContext context = kContext;
    context.print.sheet = sferandi::outputs::PrintSheet::kClubs;
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string pdf =
            sferandi::outputs::PdfCalendar(CollectSeason(names, BergerBothLegs(), dates), context)
                .text;
        bytes = pdf.size();
        benchmark::DoNotOptimize(pdf.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}

// A page per club for the same season: twenty sheets, each fitted to its
// page in the largest type that holds it.
void BM_ClubSheetsTwentyTeamsBothLegs(benchmark::State& state) { ClubSheets(state, TwentyNames()); }
BENCHMARK(BM_ClubSheetsTwentyTeamsBothLegs)->Unit(benchmark::kMillisecond);

// The same for 20, 30 and 40 teams with the return leg: every sheet is
// tried in each size of type, so the time grows with the matches only when
// what the sheets share is measured once.
void BM_ClubSheetsBothLegs(benchmark::State& state) {
    ClubSheets(state, Names(static_cast<int>(state.range(0)), 0));
}
BENCHMARK(BM_ClubSheetsBothLegs)->Arg(20)->Arg(30)->Arg(40)->Unit(benchmark::kMillisecond);

// Forty teams whose names take the whole 255 characters: each opponent
// wraps over several lines, and the sheets go on over more pages.
void BM_ClubSheetsFortyLongNames(benchmark::State& state) { ClubSheets(state, Names(40, 255)); }
BENCHMARK(BM_ClubSheetsFortyLongNames)->Unit(benchmark::kMillisecond);

// The poster of the same season: the largest type that fits on A4, then
// A3, found by halving.
void BM_PosterTwentyTeamsBothLegs(benchmark::State& state) {
    const sferandi::season::SeasonDates dates = Sundays(38);
    sferandi::outputs::RunContext context = kContext;
    context.print.sheet = sferandi::outputs::PrintSheet::kPoster;
    for (auto _ : state) {
        const std::string pdf =
            sferandi::outputs::PdfCalendar(CollectSeason(TwentyNames(), BergerBothLegs(), dates),
                                           context)
                .text;
        benchmark::DoNotOptimize(pdf.data());
    }
}
BENCHMARK(BM_PosterTwentyTeamsBothLegs)->Unit(benchmark::kMillisecond);

// Times the same season as the PDF benchmark, CollectSeason included, so the two results differ
// only by the writer.
void BM_HtmlTwentyTeamsBothLegs(benchmark::State& state) {
    const sferandi::season::SeasonDates dates = Sundays(38);
    for (auto _ : state) {
        const std::string html =
            sferandi::outputs::CalendarOutput(sferandi::outputs::OutputFormat::kHtml,
                                              CollectSeason(TwentyNames(), BergerBothLegs(), dates),
                                              kContext)
                .text;
        benchmark::DoNotOptimize(html.data());
    }
}
BENCHMARK(BM_HtmlTwentyTeamsBothLegs)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // As in the driver: painting needs an application, not a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static char programName[] = "sferandi_print_bench";
    // Qt gets its own argument list and leaves the benchmark flags in argv alone. It keeps
    // references to the count and the array, so both must outlive the application object.
    static char* qtArguments[] = {programName, nullptr};
    int qtArgumentCount = 1;
    const QGuiApplication application(qtArgumentCount, qtArguments);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
