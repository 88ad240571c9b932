// The public draw in the season window: the seed typed is the one
// "Sorteggio" draws with, a new one only from an empty field or "Nuovo
// seme"; the page lists every club with its number; the record of the
// draw is exported only for a season drawn.

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "ExportAction.h"
#include "MainWindow.h"
#include "PreviewPane.h"
#include "SeasonDocument.h"
#include "SeasonFiles.h"
#include "SettingsPage.h"
#include "WindowFixture.h"

using namespace sferandi;
using namespace sferandi::stagione;

namespace {

const QStringList kTeams = {"Ancona", "Bari", "Como", "Dervio", "Empoli", "Fano"};

std::optional<std::uint64_t> Seed(MainWindow& window) { return window.document()->asked().seed; }

QString PdfText(const QString& path) {
    QProcess process;
    process.start(QStringLiteral(SFERANDI_PDFTOTEXT), {path, QStringLiteral("-")});
    return process.waitForFinished(60000) ? QString::fromUtf8(process.readAllStandardOutput())
                                          : QString();
}

}  // namespace

class DrawTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void typedSeedIsTheOneTheButtonDrawsWith();
    void menuKeepsTheSeedOfASeasonOpened();
    void emptyFieldAndNewSeedDrawANewOne();
    void pageListsEveryClubWithItsNumber();
    void recordIsExportedForADrawOnly();
};

void DrawTest::typedSeedIsTheOneTheButtonDrawsWith() {
    MainWindow window;
    test::TypeTeams(window, kTeams);
    auto& ui = window.settingsPage()->ui();
    QTest::keyClicks(ui.seedEdit, "20261215");
    QTest::mouseClick(ui.drawButton, Qt::LeftButton);
    QCOMPARE(Seed(window), std::optional<std::uint64_t>(20261215));
    QVERIFY(window.document()->asked().draw);
    QCOMPARE(ui.seedEdit->text(), QStringLiteral("20261215"));
    // The menu's Sorteggio is the same button.
    window.ui().actionDraw->trigger();
    QCOMPARE(Seed(window), std::optional<std::uint64_t>(20261215));
}

void DrawTest::menuKeepsTheSeedOfASeasonOpened() {
    MainWindow window;
    QCOMPARE(window.files()->load(QStringLiteral(SFERANDI_SEASON_FIXTURES
                                                 "/sorteggio/stagione.sferandi")),
             QString());
    // Stagione > Sorteggio before the page was ever shown: the seed the
    // field would show is the file's.
    QVERIFY(!window.settingsPage()->isBuilt());
    window.ui().actionDraw->trigger();
    QCOMPARE(Seed(window), std::optional<std::uint64_t>(20261215));
}

void DrawTest::emptyFieldAndNewSeedDrawANewOne() {
    MainWindow window;
    test::TypeTeams(window, kTeams);
    auto& ui = window.settingsPage()->ui();
    QTest::mouseClick(ui.drawButton, Qt::LeftButton);
    const auto first = Seed(window);
    QVERIFY(first.has_value());
    QVERIFY(window.document()->asked().draw);
    QCOMPARE(ui.seedEdit->text(), QString::number(*first));
    QTest::mouseClick(ui.newSeedButton, Qt::LeftButton);
    const auto second = Seed(window);
    QVERIFY(second.has_value());
    QVERIFY(second != first);
    QCOMPARE(ui.seedEdit->text(), QString::number(*second));
    // One step each, so undo gives the first draw back.
    window.document()->undoStack()->undo();
    QCOMPARE(Seed(window), first);
}

void DrawTest::pageListsEveryClubWithItsNumber() {
    MainWindow window;
    test::TypeTeams(window, kTeams);
    auto& ui = window.settingsPage()->ui();
    QTest::keyClicks(ui.seedEdit, "42");
    QVERIFY(test::WaitForPreview(window));
    const QStringList lines = ui.numbersLabel->text().split('\n');
    QCOMPARE(lines.value(0), QStringLiteral("Numeri sorteggiati:"));
    QCOMPARE(lines.size(), kTeams.size() + 1);
    // Berger's first round pairs number k with number 7 - k: the numbers
    // listed must pair so in the preview's first matchday.
    QMap<QString, int> numbers;
    for (int i = 1; i < lines.size(); ++i) {
        QVERIFY2(lines[i].startsWith(QStringLiteral("%1. ").arg(i)), qPrintable(lines[i]));
        numbers[lines[i].section(QStringLiteral(". "), 1)] = i;
    }
    const season::Season& season = *window.previewPane()->preview()->season;
    for (const auto& match : season.matchdays.front().matches) {
        const QString home = QString::fromStdString(season.Name(match.sides.home));
        const QString away = QString::fromStdString(season.Name(match.sides.away));
        QCOMPARE(numbers.value(home) + numbers.value(away), 7);
    }
    // The classic method has no numbers.
    window.settingsPage()->ui().methodCombo->setCurrentIndex(1);
    QVERIFY(test::WaitForPreview(window));
    QVERIFY(ui.numbersLabel->isHidden());
}

void DrawTest::recordIsExportedForADrawOnly() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    MainWindow window;
    test::TypeTeams(window, kTeams);
    QVERIFY(test::WaitForPreview(window));
    const QString path = folder.filePath(QStringLiteral("verbale.pdf"));
    QCOMPARE(window.exporter()->exportTo(path, std::nullopt, outputs::PrintSheet::kDrawRecord),
             QStringLiteral("Il verbale del sorteggio si stampa dopo il sorteggio: premete "
                            "\"Sorteggio\" nella pagina Stagione."));
    QVERIFY(!QFile::exists(path));
    QTest::keyClicks(window.settingsPage()->ui().seedEdit, "7");
    QVERIFY(test::WaitForPreview(window));
    QCOMPARE(window.exporter()->exportTo(path, std::nullopt, outputs::PrintSheet::kDrawRecord),
             QString());
    const QString text = PdfText(path);
    QVERIFY2(text.contains(QStringLiteral("Verbale del sorteggio")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("Seme")));
    const QStringList lines = window.settingsPage()->ui().numbersLabel->text().split('\n');
    for (const QString& line : lines.mid(1)) {
        QVERIFY2(text.contains(line), qPrintable(line));
    }
    // The same record as plain text, its numbers as the page lists them.
    const QString textPath = folder.filePath(QStringLiteral("verbale.txt"));
    QCOMPARE(window.exporter()->exportTo(textPath, std::nullopt, outputs::PrintSheet::kDrawRecord),
             QString());
    QFile file(textPath);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString record = QString::fromUtf8(file.readAll());
    QVERIFY2(record.startsWith(QStringLiteral("Verbale del sorteggio\n\n")), qPrintable(record));
    QVERIFY(record.contains(QStringLiteral("\nSeme: 7\n")));
    QVERIFY(record.endsWith(QStringLiteral("Numeri sorteggiati:\n") + lines.mid(1).join('\n') +
                            QLatin1Char('\n')));
}

QTEST_MAIN(DrawTest)
#include "DrawTest.moc"
