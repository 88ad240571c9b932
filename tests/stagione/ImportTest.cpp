// Names arriving in bulk on the Squadre page: a pasted column longer than
// the list holds is summed up in one sentence, which the next change of
// the season and File > Nuovo clear.

#include <QApplication>
#include <QClipboard>
#include <QStandardPaths>
#include <QTest>

#include "MainWindow.h"
#include "SeasonDocument.h"
#include "TeamsPage.h"
#include "WindowFixture.h"

using namespace sferandi;
using namespace sferandi::stagione;

class ImportTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void pastedLinesPastTheLimitAreOneSentence_data();
    void pastedLinesPastTheLimitAreOneSentence();
};

void ImportTest::pastedLinesPastTheLimitAreOneSentence_data() {
    QTest::addColumn<std::function<void(MainWindow&)>>("clear");
    QTest::newRow("the next edit") << std::function<void(MainWindow&)>([](MainWindow& window) {
        window.document()->undoStack()->undo();
    });
    QTest::newRow("File > Nuovo") << std::function<void(MainWindow&)>([](MainWindow& window) {
        // Nothing to save is asked about: the season is marked saved first.
        window.document()->markSaved(QString());
        window.ui().actionNew->trigger();
    });
}

void ImportTest::pastedLinesPastTheLimitAreOneSentence() {
    QFETCH(std::function<void(MainWindow&)>, clear);
    MainWindow window;
    window.show();
    QStringList lines;
    for (int i = 1; i <= 500; ++i) {
        lines << QStringLiteral("Squadra %1").arg(i);
    }
    QApplication::clipboard()->setText(lines.join('\n'));
    TeamsPage& page = *window.teamsPage();
    const int height = page.ui().teamList->height();
    page.ui().pasteButton->click();
    QCOMPARE(window.document()->asked().teams.size(), std::size_t{40});
    QCOMPARE(page.refusal(), QStringLiteral("460 righe non aggiunte: le squadre sono già 40."));
    QVERIFY(page.ui().refusalLabel->isVisible());
    // One line of text: the list keeps its room.
    QApplication::processEvents();
    QVERIFY(page.ui().teamList->height() >= height - page.fontMetrics().height() * 2);
    clear(window);
    QCOMPARE(page.refusal(), QString());
    QVERIFY(!page.ui().refusalLabel->isVisible());
}

QTEST_MAIN(ImportTest)
#include "ImportTest.moc"
