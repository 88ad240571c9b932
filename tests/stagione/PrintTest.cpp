// Stampa: the printer gets the same pages as the exported PDF, read back
// with pdftotext (a printer in PDF mode stands for the real one), and the
// print preview paints every one of them.

#include <QFile>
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
#include "SeasonFiles.h"
#include "WindowFixture.h"

using namespace sferandi::stagione;

class PrintTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void printedPagesEqualTheExportedPdf_data();
    void printedPagesEqualTheExportedPdf();
    void previewPaintsEveryPage();
    void seasonThatCannotBePlannedIsNotPrinted();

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
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<int>("resolution");
    // Dates and constraints on one page; twenty teams over several pages,
    // with the grid split in parts; at the printer's usual resolution and
    // at a coarse one.
    QTest::newRow("dates, 600 dpi") << "date-saltate" << 600;
    QTest::newRow("twenty teams, 600 dpi") << "venti-squadre" << 600;
    QTest::newRow("twenty teams, 300 dpi") << "venti-squadre" << 300;
}

void PrintTest::printedPagesEqualTheExportedPdf() {
    QFETCH(QString, fixture);
    QFETCH(int, resolution);
    MainWindow window;
    QCOMPARE(window.files()->load(FixtureSeason(fixture)), QString());
    QVERIFY(test::WaitForPreview(window));
    const QString exported = folder_.filePath(fixture + ".pdf");
    QCOMPARE(window.exporter()->exportTo(exported), QString());

    const QString printed = folder_.filePath(fixture + "-printed.pdf");
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printed);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setResolution(resolution);
        QCOMPARE(window.printAction()->printOn(printer), QString());
    }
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

QTEST_MAIN(PrintTest)
#include "PrintTest.moc"
