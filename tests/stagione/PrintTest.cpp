// Stampa: the printer gets the same pages as the exported PDF, read back
// with pdftotext (a printer in PDF mode stands for the real one), for the
// calendar, the clubs' sheets, one club's sheet and the poster (on the
// PDF's sheet); the print preview paints every one of them, its toolbar
// choosing what; a poster too large to be legible is refused.

#include <QFile>
#include <QComboBox>
#include <QLabel>
#include <QToolBar>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <map>

#include "ExportAction.h"
#include "MainWindow.h"
#include "PrintAction.h"
#include "PrintKinds.h"
#include "SeasonFiles.h"
#include "WindowFixture.h"

using namespace sferandi::stagione;

Q_DECLARE_METATYPE(PrintKind)

class PrintTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void printedPagesEqualTheExportedPdf_data();
    void printedPagesEqualTheExportedPdf();
    void previewPaintsEveryPage();
    void seasonThatCannotBePlannedIsNotPrinted();
    void illegiblePosterIsRefused();
    void previewOfAnOutgrownPosterSaysWhyAndDoesNotPrint();

private:
    QTemporaryDir folder_;
};

namespace {

QString FixtureSeason(const QString& fixture) {
    return QStringLiteral(SFERANDI_SEASON_FIXTURES "/%1/stagione.sferandi").arg(fixture);
}

// The lines of each page of the PDF at `path`, sorted: a printer of another
// resolution may order cells of one line differently for pdftotext, but
// puts the same words on the same page.
QList<QStringList> PageLines(const QString& path) {
    QProcess process;
    process.start(QStringLiteral(SFERANDI_PDFTOTEXT), {path, QStringLiteral("-")});
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        return {};
    }
    QList<QStringList> pages;
    for (const QString& page : QString::fromUtf8(process.readAllStandardOutput()).split('\f')) {
        QStringList lines = page.split('\n', Qt::SkipEmptyParts);
        lines.sort();
        if (!lines.isEmpty()) {
            pages.push_back(lines);
        }
    }
    return pages;
}

}  // namespace

void PrintTest::initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(folder_.isValid());
    qputenv("SFERANDI_STAGIONE_STAMP", "16/12/2026 10:00:00");
}

void PrintTest::printedPagesEqualTheExportedPdf_data() {
    using sferandi::outputs::PrintSheet;
    QTest::addColumn<QString>("fixture");  // a folder of fixtures, or a number of clubs
    QTest::addColumn<int>("resolution");
    QTest::addColumn<PrintKind>("kind");
    QTest::addColumn<QPageSize::PageSizeId>("paper");
    const PrintKind calendar;
    // Dates and constraints on one page; twenty teams over several pages,
    // with the grid split in parts; at the printer's usual resolution and
    // at a coarse one. Then the other prints: every club's sheet, the first
    // club's, and the poster, which twenty-four clubs with both legs put on A3.
    QTest::newRow("dates, 600 dpi") << "date-saltate" << 600 << calendar << QPageSize::A4;
    QTest::newRow("twenty teams, 600 dpi") << "venti-squadre" << 600 << calendar << QPageSize::A4;
    QTest::newRow("twenty teams, 300 dpi") << "venti-squadre" << 300 << calendar << QPageSize::A4;
    QTest::newRow("clubs' sheets") << "venti-squadre" << 600 << PrintKind{PrintSheet::kClubs, false}
                                   << QPageSize::A4;
    QTest::newRow("one club's sheet")
        << "date-saltate" << 300 << PrintKind{PrintSheet::kClubs, true} << QPageSize::A4;
    QTest::newRow("poster on A4") << "date-saltate" << 600 << PrintKind{PrintSheet::kPoster, false}
                                  << QPageSize::A4;
    QTest::newRow("poster on A3") << "24" << 300
                                  << PrintKind{PrintSheet::kPoster, false} << QPageSize::A3;
    QTest::newRow("record of the draw")
        << "sorteggio" << 600 << PrintKind{PrintSheet::kDrawRecord, false} << QPageSize::A4;
}

void PrintTest::printedPagesEqualTheExportedPdf() {
    QFETCH(QString, fixture);
    QFETCH(int, resolution);
    QFETCH(PrintKind, kind);
    QFETCH(QPageSize::PageSizeId, paper);
    QString seasonFile = FixtureSeason(fixture);
    if (const int clubs = fixture.toInt()) {
        seasonFile = folder_.filePath(fixture + ".sferandi");
        QVERIFY(test::WriteBothLegs(seasonFile, clubs));
    }
    MainWindow window;
    QCOMPARE(window.files()->load(seasonFile), QString());
    QVERIFY(test::WaitForPreview(window));
    const QString exported = folder_.filePath(fixture + ".pdf");
    // The "Squadra" tab shows the first club.
    QCOMPARE(window.exporter()->exportTo(exported, kind.oneTeam ? std::optional<int>(0)
                                                                 : std::nullopt,
                                         kind.sheet),
             QString());
    QCOMPARE(window.printAction()->choose(kind), QString());

    const QString printed = folder_.filePath(fixture + "-printed.pdf");
    QPageLayout layout;
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printed);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setResolution(resolution);
        QCOMPARE(window.printAction()->printOn(printer), QString());
        layout = printer.pageLayout();
    }
    QCOMPARE(layout.pageSize().id(), paper);
    QCOMPARE(layout.orientation(), kind.sheet == sferandi::outputs::PrintSheet::kPoster
                                       ? QPageLayout::Landscape
                                       : QPageLayout::Portrait);
    const QList<QStringList> expected = PageLines(exported);
    QVERIFY2(!expected.isEmpty(), "pdftotext read nothing from the exported PDF");
    QVERIFY(expected.front().contains(QStringLiteral("Pagina 1 di %1").arg(expected.size())));
    QCOMPARE(PageLines(printed), expected);
}

void PrintTest::previewPaintsEveryPage() {
    MainWindow window;
    QCOMPARE(window.files()->load(FixtureSeason(QStringLiteral("venti-squadre"))), QString());
    QVERIFY(test::WaitForPreview(window));
    const QString exported = folder_.filePath(QStringLiteral("preview.pdf"));
    QCOMPARE(window.exporter()->exportTo(exported), QString());
    const auto pages = PageLines(exported).size();
    QVERIFY(pages > 1);

    const auto dialog = window.printAction()->makePreviewDialog();
    auto* preview = dialog->findChild<QPrintPreviewWidget*>();
    QVERIFY(preview);
    preview->updatePreview();
    QCOMPARE(preview->pageCount(), static_cast<int>(pages));

    // The toolbar's choice: a page for each of the twenty clubs, then the
    // one club's, then the poster's one sheet.
    auto* kinds = dialog->findChild<QComboBox*>(QStringLiteral("printKindCombo"));
    QVERIFY(kinds);
    QCOMPARE(kinds->itemText(0), QStringLiteral("Calendario"));
    for (const auto& [label, count] : std::map<QString, int>{{"Schede delle squadre", 20},
                                                             {"Scheda di Club 01", 1},
                                                             {"Manifesto", 1}}) {
        const int row = kinds->findText(label);
        QVERIFY2(row >= 0, qPrintable(label));
        kinds->setCurrentIndex(row);
        emit kinds->activated(row);
        QCOMPARE(preview->pageCount(), count);
    }
}

void PrintTest::seasonThatCannotBePlannedIsNotPrinted() {
    // No teams: nothing to plan, and the reason is given.
    MainWindow window;
    QVERIFY(test::WaitForPreview(window));
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder_.filePath(QStringLiteral("vuoto.pdf")));
    const QString message = window.printAction()->printOn(printer);
    QVERIFY2(message.startsWith(QStringLiteral("Il calendario non si può stampare")),
             qPrintable(message));
    QVERIFY(!QFile::exists(printer.outputFileName()));
}

void PrintTest::illegiblePosterIsRefused() {
    const QString seasonFile = folder_.filePath(QStringLiteral("quaranta.sferandi"));
    QVERIFY(test::WriteBothLegs(seasonFile, 40));
    MainWindow window;
    QCOMPARE(window.files()->load(seasonFile), QString());
    QVERIFY(test::WaitForPreview(window));
    const QString message =
        window.printAction()->choose({sferandi::outputs::PrintSheet::kPoster, false});
    QVERIFY2(message.startsWith(QStringLiteral("Il manifesto non si può stampare leggibile")),
             qPrintable(message));
    // The calendar stays chosen, and prints.
    QCOMPARE(window.printAction()->chosen().sheet, sferandi::outputs::PrintSheet::kCalendar);
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder_.filePath(QStringLiteral("quaranta.pdf")));
    QCOMPARE(window.printAction()->printOn(printer), QString());
}

void PrintTest::previewOfAnOutgrownPosterSaysWhyAndDoesNotPrint() {
    // The poster chosen while it fitted, then forty clubs with both legs.
    MainWindow window;
    QCOMPARE(window.files()->load(FixtureSeason(QStringLiteral("date-saltate"))), QString());
    QVERIFY(test::WaitForPreview(window));
    QCOMPARE(window.printAction()->choose({sferandi::outputs::PrintSheet::kPoster, false}),
             QString());
    const QString seasonFile = folder_.filePath(QStringLiteral("cresciuta.sferandi"));
    QVERIFY(test::WriteBothLegs(seasonFile, 40));
    QCOMPARE(window.files()->load(seasonFile), QString());
    QVERIFY(test::WaitForPreview(window));

    const auto dialog = window.printAction()->makePreviewDialog();
    dialog->show();
    auto* preview = dialog->findChild<QPrintPreviewWidget*>();
    QVERIFY(preview);
    preview->updatePreview();
    QCOMPARE(preview->pageCount(), 0);
    auto* reason = dialog->findChild<QLabel*>(QStringLiteral("printRefusalLabel"));
    QVERIFY(reason);
    QVERIFY(reason->isVisible());
    QVERIFY2(reason->text().startsWith(QStringLiteral("Il manifesto non si può stampare leggibile")),
             qPrintable(reason->text()));
    QStringList enabled;
    for (const QAction* action : dialog->findChild<QToolBar*>()->actions()) {
        if (action->isEnabled() && !action->text().isEmpty()) {
            enabled << action->text();
        }
    }
    const QString print = QCoreApplication::translate("QPrintPreviewDialog", "Print");
    QVERIFY2(enabled.contains(QCoreApplication::translate("QPrintPreviewDialog", "Zoom in")),
             qPrintable(enabled.join(", ")));
    QVERIFY2(!enabled.contains(print), qPrintable(enabled.join(", ")));
    dialog->close();
}

QTEST_MAIN(PrintTest)
#include "PrintTest.moc"
