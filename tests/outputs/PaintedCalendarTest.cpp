// The printed calendar painted on paged devices other than the driver's
// PDF writer, read back with poppler: the same text at another resolution
// and through Qt's printer; and every format written to a QIODevice by the
// one call a front end makes.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTimeZone>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#ifdef SFERANDI_HAVE_PRINT_SUPPORT
#include <QPrinter>
#endif

#include "CalendarOutput.h"
#include "CaseName.h"
#include "OutputFormat.h"
#include "PdfCalendar.h"
#include "PdfText.h"
#include "SeasonFixtures.h"
#include "WriteCalendar.h"

namespace {

using sferandi::Method;
using sferandi::ReportOptions;
using sferandi::ReturnLeg;
using sferandi::outputs::OutputFormat;
using sferandi::outputs::OutputFormats;
using sferandi::outputs::PaintCalendar;
using sferandi::outputs::PdfCalendar;
using sferandi::outputs::RunContext;
using sferandi::outputs::WriteCalendar;
using sferandi::testing::ContextOf;
using sferandi::testing::PdfTextOf;
using sferandi::testing::PdfTextOfFile;
using sferandi::testing::SeasonOf;

// Twenty dated clubs, both legs, narrowed to none: several pages of
// matchdays and a grid in parts.
sferandi::season::Season TwentyClubs() {
    ReportOptions options;
    options.calendar.method = Method::kBerger;
    options.calendar.returnLeg = ReturnLeg::kMirrored;
    sferandi::season::SeasonDates dates =
        sferandi::testing::WeeklyDates(QDate(2027, 1, 10), 38);
    dates.kickOff = QTime(15, 0);
    dates.zone = QTimeZone("Europe/Rome");
    return SeasonOf(sferandi::testing::ClubNames(20), options, dates);
}

const RunContext kContext = ContextOf("15/12/2026 10:30:00");

// The lines of each page, sorted: poppler's reading order of a table's
// cells depends on sub-point differences in where they stand, which another
// resolution brings; the words on each page do not.
std::vector<std::multiset<std::string>> PageLines(const std::string& text) {
    std::vector<std::multiset<std::string>> pages;
    for (const std::vector<std::string>& page : sferandi::testing::TextPages(text)) {
        pages.emplace_back(page.begin(), page.end());
    }
    return pages;
}

TEST(PaintedCalendar, ReadsTheSameAtAnotherResolution) {
    const sferandi::season::Season season = TwentyClubs();
    const std::string driverText = PdfTextOf(PdfCalendar(season, kContext).text);
    ASSERT_NE(driverText.find("Pagina 1 di "), std::string::npos) << driverText;
    ASSERT_NE(driverText.find("Club 20 - Club 1"), std::string::npos) << driverText;

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("300dpi.pdf"));
    {
        QPdfWriter writer(path);
        writer.setResolution(300);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(0, 0, 0, 0)));
        PaintCalendar(season, kContext, writer);
    }
    const auto pages = PageLines(driverText);
    EXPECT_GT(pages.size(), 3U);
    EXPECT_EQ(PageLines(PdfTextOfFile(path)), pages);
}

#ifdef SFERANDI_HAVE_PRINT_SUPPORT
// A printer keeps margins of its own; narrower than the calendar's 15 mm,
// they change nothing on the page.
TEST(PaintedCalendar, ReadsTheSameThroughQtsPrinter) {
    const sferandi::season::Season season = TwentyClubs();
    const std::string driverText = PdfTextOf(PdfCalendar(season, kContext).text);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("printer.pdf"));
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                          QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
        PaintCalendar(season, kContext, printer);
    }
    EXPECT_EQ(PageLines(PdfTextOfFile(path)), PageLines(driverText));
}
#endif

// The one call a front end makes: the text formats' bytes, and a PDF.
struct DirectionCase {
    std::string name;
    std::vector<std::string> teams;  // the first plays at home
    std::string line;                // the match as read back
};

class PaintedDirection : public ::testing::TestWithParam<DirectionCase> {};

// Each name is isolated: a direction override left open in one name, or two
// right-to-left names, never turn the match line round, so the home team
// still reads first.
TEST_P(PaintedDirection, HomeTeamStillReadsFirst) {
    const DirectionCase& c = GetParam();
    const std::string text =
        PdfTextOf(PdfCalendar(SeasonOf(c.teams), kContext).text);
    EXPECT_NE(text.find(c.line), std::string::npos) << text;
}

INSTANTIATE_TEST_SUITE_P(
    Printed, PaintedDirection,
    ::testing::Values(
        DirectionCase{"OverrideLeftOpenInTheHomeName", {"ANNA\xE2\x80\xAE", "OTTO"},
                      "ANNA - OTTO"},
        DirectionCase{"OverrideLeftOpenInTheAwayName", {"ANNA", "\xE2\x80\xAEOTTO"},
                      "ANNA - OTTO"}),
    sferandi::testing::CaseName());

TEST(WrittenToADevice, EveryFormatAsItsWriterMakesIt) {
    const sferandi::season::Season season = TwentyClubs();
    for (const auto& info : OutputFormats()) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        EXPECT_TRUE(WriteCalendar(info.format, season, kContext, buffer)) << info.name;
        if (info.format == OutputFormat::kPdf) {
            EXPECT_TRUE(bytes.startsWith("%PDF-")) << info.name;
            EXPECT_NE(PdfTextOf(bytes.toStdString()).find("Club 20 - Club 1"),
                      std::string::npos);
        } else {
            EXPECT_EQ(bytes.toStdString(),
                      sferandi::outputs::CalendarOutput(info.format, season, kContext).text)
                << info.name;
        }
    }
}

// The document is dated with the run's moment, not the clock's: a stamped
// run gives the same PDF whenever it is made.
TEST(WrittenToADevice, ThePdfIsDatedWithTheContextsMoment) {
    const RunContext context = ContextOf(
        "15/12/2026 10:30:00", {}, QDateTime(QDate(2001, 2, 3), QTime(4, 5, 6), QTimeZone::utc()));
    const std::string pdf = PdfCalendar(TwentyClubs(), context).text;
    EXPECT_NE(pdf.find("/CreationDate (D:20010203040506"), std::string::npos);
}

TEST(WrittenToADevice, ADeviceThatRefusesTheBytesIsAnError) {
    QByteArray bytes;
    QBuffer readOnly(&bytes);
    readOnly.open(QIODevice::ReadOnly);
    EXPECT_THROW(WriteCalendar(OutputFormat::kCsv, TwentyClubs(), kContext, readOnly),
                 std::runtime_error);
}

}  // namespace

int main(int argc, char** argv) {
    // Painting needs an application, not a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    const QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
