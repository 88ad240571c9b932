// Exports and prints write the season as it stands at that moment: a club
// renamed a moment ago, before the preview has caught up, is written under
// its new name in every kind of file and on paper. An export that takes a
// while shows a progress dialog whose Annulla leaves the file that was
// there as it was, with no half-written file beside it.

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "ExportAction.h"
#include "MainWindow.h"
#include "PrintAction.h"
#include "PrintChoice.h"
#include "SeasonDocument.h"
#include "SeasonFiles.h"
#include "WindowFixture.h"

using namespace sferandi;
using namespace sferandi::stagione;

class CurrentCalendarTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void renamedThenWrittenAtOnce_data();
    void renamedThenWrittenAtOnce();
    void cancelledExportLeavesTheOldFile();

private:
    QTemporaryDir folder_;
};

namespace {

// The text of a file as it reads: a PDF through pdftotext.
QString TextOf(const QString& path) {
    if (path.endsWith(QLatin1String(".pdf"))) {
        QProcess process;
        process.start(QStringLiteral(SFERANDI_PDFTOTEXT), {path, QStringLiteral("-")});
        return process.waitForFinished(60000) ? QString::fromUtf8(process.readAllStandardOutput())
                                              : QString();
    }
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

}  // namespace

void CurrentCalendarTest::initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(folder_.isValid());
}

void CurrentCalendarTest::renamedThenWrittenAtOnce_data() {
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("printed");  // on a printer rather than exported
    QTest::newRow("CSV") << "calendario.csv" << false;
    QTest::newRow("JSON") << "calendario.json" << false;
    QTest::newRow("PDF") << "calendario.pdf" << false;
    QTest::newRow("printed") << "stampato.pdf" << true;
}

void CurrentCalendarTest::renamedThenWrittenAtOnce() {
    QFETCH(QString, fileName);
    QFETCH(bool, printed);
    MainWindow window;
    test::TypeTeams(window, {"Ancona", "Bari", "Como", "Dervio"});
    QVERIFY(test::WaitForPreview(window));
    window.document()->edit(QStringLiteral("Rinomina squadra"),
                            [](season::SeasonSpec& asked) { asked.teams[1] = "Bergamo"; });
    // At once: the preview still shows Bari.
    const QString path = folder_.filePath(fileName);
    if (printed) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        QCOMPARE(window.printAction()->printOn(printer), QString());
    } else {
        QCOMPARE(window.exporter()->exportTo(path), QString());
    }
    const QString text = TextOf(path);
    QVERIFY2(text.contains(QStringLiteral("Bergamo")), qPrintable(text));
    QVERIFY2(!text.contains(QStringLiteral("Bari")), qPrintable(text));
}

void CurrentCalendarTest::cancelledExportLeavesTheOldFile() {
    // Forty clubs' sheets take well over a tenth of a second to paint.
    const QString seasonFile = folder_.filePath(QStringLiteral("quaranta.sferandi"));
    QVERIFY(test::WriteBothLegs(seasonFile, 40));
    QDir sheets(folder_.filePath(QStringLiteral("fogli")));
    QVERIFY(sheets.mkpath(QStringLiteral(".")));
    const QString path = sheets.filePath(QStringLiteral("squadre.pdf"));
    const QByteArray old("il file di prima");
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(old), old.size());
    }
    MainWindow window;
    QCOMPARE(window.files()->load(seasonFile), QString());
    QVERIFY(test::WaitForPreview(window));

    // Annulla, pressed as soon as the progress dialog shows.
    bool dialogShown = false;
    QTimer presser;
    connect(&presser, &QTimer::timeout, &presser, [&] {
        auto* progress = window.findChild<QProgressDialog*>();
        if (progress != nullptr && progress->isVisible()) {
            if (auto* cancel = progress->findChild<QPushButton*>()) {
                dialogShown = true;
                presser.stop();
                cancel->click();
            }
        }
    });
    presser.start(10);
    const QString message =
        window.exporter()->exportTo(path, std::nullopt, outputs::PrintSheet::kClubs);
    QVERIFY(dialogShown);
    QVERIFY2(message.startsWith(QStringLiteral("Esportazione annullata")), qPrintable(message));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), old);
    QCOMPARE(sheets.entryList(QDir::Files | QDir::Hidden), QStringList{"squadre.pdf"});
}

QTEST_MAIN(CurrentCalendarTest)
#include "CurrentCalendarTest.moc"
