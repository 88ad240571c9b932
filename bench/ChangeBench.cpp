// One change to a published calendar and every format written again: 40
// clubs with the return leg, Sundays at 15:00 in Rome, each grounds'
// clubs at home on the calendar as drawn. The change is checked, applied
// and logged (RecordChange), then the text, CSV, JSON, iCalendar, HTML,
// spreadsheet and PDF are written from the season it leaves. Built into
// sferandi_print_bench, whose main() gives the PDF its application.

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <memory>
#include <string>
#include <variant>

#include "ChangeChecks.h"
#include "PublishedEdits.h"
#include "PdfCalendar.h"
#include "Plan.h"
#include "SiteFiles.h"
#include "WriteCalendar.h"

namespace {

using namespace sferandi::season;
using sferandi::outputs::OutputFormat;

SeasonSpec FortyPublished() {
    SeasonSpec asked;
    for (int i = 1; i <= 40; ++i) {
        asked.teams.push_back("Squadra " + std::to_string(i));
        asked.grounds.push_back({i - 1, "Campo " + std::to_string(i)});
    }
    asked.method = sferandi::Method::kBerger;
    asked.returnLeg = sferandi::ReturnLeg::kMirrored;
    asked.start = QDate(2027, 9, 5);
    asked.kickOff = QTime(15, 0);
    asked.zone = "Europe/Rome";
    Publish(asked, QDateTime(QDate(2027, 8, 1), QTime(10, 0), QTimeZone::utc()));
    return asked;
}

const QDateTime kNow(QDate(2027, 10, 1), QTime(10, 0), QTimeZone::utc());

// The first club's match of matchday 5 recovered on a Wednesday evening,
// recorded on `current`, the season `published` stands as.
Season Recovered(const SeasonSpec& published, const Season& current) {
    SeasonSpec asked = published;
    CalendarChange change;
    change.kind = ChangeKind::kMoved;
    change.fixture = std::get<FixtureKey>(FindFixture(current, 5, 0));
    change.date = QDate(2027, 10, 6);
    change.time = QTime(20, 30);
    return std::get<Season>(RecordChange(asked, current, change, kNow));
}

void BM_OneChangeEveryFormatFortyTeamsBothLegs(benchmark::State& state) {
    const SeasonSpec published = FortyPublished();
    const Season current = std::get<Season>(Plan(published));
    const auto context = sferandi::outputs::StampedContext("2027-10-01T10:00:00");
    std::size_t bytes = 0;
    for (auto _ : state) {
        const Season season = Recovered(published, current);
        bytes = 0;
        for (const OutputFormat format :
             {OutputFormat::kText, OutputFormat::kCsv, OutputFormat::kJson, OutputFormat::kIcs,
              OutputFormat::kHtml, OutputFormat::kXlsx, OutputFormat::kPdf}) {
            QByteArray out;
            QBuffer buffer(&out);
            buffer.open(QIODevice::WriteOnly);
            sferandi::outputs::WriteCalendar(format, season, context, buffer);
            bytes += static_cast<std::size_t>(out.size());
        }
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_OneChangeEveryFormatFortyTeamsBothLegs)->Unit(benchmark::kMillisecond);

// The same without the PDF, painted by Qt's graphical module.
void BM_OneChangeTextFormatsFortyTeamsBothLegs(benchmark::State& state) {
    const SeasonSpec published = FortyPublished();
    const Season current = std::get<Season>(Plan(published));
    const auto context = sferandi::outputs::StampedContext("2027-10-01T10:00:00");
    for (auto _ : state) {
        const Season season = Recovered(published, current);
        for (const OutputFormat format : {OutputFormat::kText, OutputFormat::kCsv,
                                          OutputFormat::kJson, OutputFormat::kIcs,
                                          OutputFormat::kHtml, OutputFormat::kXlsx}) {
            QByteArray out;
            QBuffer buffer(&out);
            buffer.open(QIODevice::WriteOnly);
            sferandi::outputs::WriteCalendar(format, season, context, buffer);
            benchmark::DoNotOptimize(out.data());
        }
    }
}
BENCHMARK(BM_OneChangeTextFormatsFortyTeamsBothLegs)->Unit(benchmark::kMillisecond);

// The change alone: checked, applied to a copy of the season and logged.
void BM_RecordOneChangeFortyTeamsBothLegs(benchmark::State& state) {
    const SeasonSpec published = FortyPublished();
    const Season current = std::get<Season>(Plan(published));
    for (auto _ : state) {
        benchmark::DoNotOptimize(Recovered(published, current));
    }
}
BENCHMARK(BM_RecordOneChangeFortyTeamsBothLegs)->Unit(benchmark::kMillisecond);

// The league's website made again after the change, as --sito and the
// window's "Esporta per il sito" make it: every club's page and calendar
// file, the whole calendar's, the PDF and the first page, in memory. The
// time is the wall clock's; the CPU time is the whole process's, every
// thread's together.
void BM_OneChangeSiteFortyTeamsBothLegs(benchmark::State& state) {
    const SeasonSpec published = FortyPublished();
    const Season current = std::get<Season>(Plan(published));
    const auto context = sferandi::outputs::StampedContext("2027-10-01T10:00:00");
    for (auto _ : state) {
        const Season season = Recovered(published, current);
        benchmark::DoNotOptimize(sferandi::outputs::SiteFiles(season, context));
    }
}
BENCHMARK(BM_OneChangeSiteFortyTeamsBothLegs)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

// The PDF after the change in its two steps: laid out, then painted. The
// painting is Qt's PDF engine's work for the most part (the text items,
// each page's compression, the fonts embedded at the end), the floor under
// the PDF's time whatever the layout does.
struct PdfPage {
    QByteArray pdf;
    std::unique_ptr<QBuffer> buffer = std::make_unique<QBuffer>(&pdf);
    std::unique_ptr<QPdfWriter> writer;
    PdfPage() {
        buffer->open(QIODevice::WriteOnly);
        writer = std::make_unique<QPdfWriter>(buffer.get());
        writer->setResolution(1200);
        writer->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, {}));
    }
};

void BM_PdfLaidOutAfterOneChange(benchmark::State& state) {
    const SeasonSpec published = FortyPublished();
    const Season season = Recovered(published, std::get<Season>(Plan(published)));
    const auto context = sferandi::outputs::StampedContext("2027-10-01T10:00:00");
    const PdfPage page;
    for (auto _ : state) {
        benchmark::DoNotOptimize(sferandi::outputs::LayOutPrint(season, context, *page.writer));
    }
}
BENCHMARK(BM_PdfLaidOutAfterOneChange)->Unit(benchmark::kMillisecond);

void BM_PdfPaintedAfterOneChange(benchmark::State& state) {
    const SeasonSpec published = FortyPublished();
    const Season season = Recovered(published, std::get<Season>(Plan(published)));
    const auto context = sferandi::outputs::StampedContext("2027-10-01T10:00:00");
    const sferandi::outputs::LaidOutPrint print =
        sferandi::outputs::LayOutPrint(season, context, *PdfPage().writer);
    for (auto _ : state) {
        PdfPage page;
        sferandi::outputs::PaintPrint(print, *page.writer);
        benchmark::DoNotOptimize(page.pdf.data());
    }
    state.counters["pages"] = static_cast<double>(print.pages.size());
}
BENCHMARK(BM_PdfPaintedAfterOneChange)->Unit(benchmark::kMillisecond);

// Each format alone, after the change, in OutputFormat's order: text, CSV,
// JSON, iCalendar, PDF, HTML, spreadsheet.
void BM_FormatAfterOneChange(benchmark::State& state) {
    const SeasonSpec published = FortyPublished();
    const Season season = Recovered(published, std::get<Season>(Plan(published)));
    const auto context = sferandi::outputs::StampedContext("2027-10-01T10:00:00");
    const auto format = static_cast<OutputFormat>(state.range(0));
    for (auto _ : state) {
        QByteArray out;
        QBuffer buffer(&out);
        buffer.open(QIODevice::WriteOnly);
        sferandi::outputs::WriteCalendar(format, season, context, buffer);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_FormatAfterOneChange)->DenseRange(0, 6)->Unit(benchmark::kMillisecond);

}  // namespace
