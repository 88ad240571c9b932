// Closing the main window always asks first; "&Esci" and "&Readme.txt".

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "MainWindowBoxes.h"
#include "MainWindowFixture.h"
#include "ModalDriver.h"
#include "OpenedTargets.h"

namespace sferandi::testing {

// Drives the main window through its closing routes and its Readme command, then compares the
// dialogs shown and the state left behind. A DialogScript gets its answers before the action that
// needs them and is asked afterwards which boxes appeared; one test lets the real message box open
// and works it through ModalDriver. The readme tests move the process's current directory, which
// outlives a test function, so they put it back before checking the outcome.
class CloseAndMenuTest : public MainWindowFixture {
    Q_OBJECT

public:
    // The window has to be visible at the start: the tests read a successful close from
    // isVisible() turning false, which a hidden window would satisfy without closing.
    CloseAndMenuTest() : MainWindowFixture(Start::Shown) {}

private slots:
    void everyWayOfClosingAsksAndOnlyYesCloses_data();
    void everyWayOfClosingAsksAndOnlyYesCloses();
    void refusedCloseChangesNothing();
    void enterAtTheRealExitQuestionKeepsTheWindow();
    void readmeFromTheCurrentDirectoryIsOpened();
    void missingReadmeShowsAndChangesNothing();
};

namespace {

enum class CloseWay { CloseBox, Esci, WindowSystem };

void RequestClose(CloseWay way) {
    switch (way) {
        case CloseWay::CloseBox:
            Form().close();
            break;
        case CloseWay::Esci:
            Form().Esci1->trigger();
            break;
        case CloseWay::WindowSystem: {
            // What Alt+F4 and the session manager at log-off deliver.
            QCloseEvent event;
            QCoreApplication::sendEvent(&Form(), &event);
            // A QCloseEvent starts out accepted, so a refusal shows only if the handler ignores
            // it. Sending the bare event does not hide the window, as close() would, so that is
            // done here and all three ways can be judged by isVisible().
            if (event.isAccepted()) {
                Form().hide();
            }
            break;
        }
    }
}

}  // namespace

void CloseAndMenuTest::everyWayOfClosingAsksAndOnlyYesCloses_data() {
    QTest::addColumn<int>("way");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closed");
    const std::pair<const char*, CloseWay> ways[] = {
        {"close box", CloseWay::CloseBox}, {"Esci", CloseWay::Esci}, {"window system", CloseWay::WindowSystem}};
    // Three ways with three answers give nine rows. The enum travels as an int, so Esci is stored
    // as 1 and cast back in the test.
    for (const auto& [name, way] : ways) {
        QTest::addRow("%s, Yes", name) << int(way) << platform::IDYES << true;
        QTest::addRow("%s, No", name) << int(way) << platform::IDNO << false;
        QTest::addRow("%s, Cancel", name) << int(way) << platform::IDCANCEL << false;
    }
}

void CloseAndMenuTest::everyWayOfClosingAsksAndOnlyYesCloses() {
    QFETCH(int, way);
    QFETCH(int, answer);
    QFETCH(bool, closed);
    DialogScript dialogs;
    dialogs.AnswerMessageBox(answer);
    RequestClose(CloseWay(way));
    // Comparing the whole list also fails a route that asks twice.
    QCOMPARE(dialogs.ShownBoxes(), QList<BoxCall>{boxes::ExitQuestion()});
    QCOMPARE(Form().isVisible(), !closed);
}

void CloseAndMenuTest::refusedCloseChangesNothing() {
    DialogScript dialogs;
    AddTeams(dialogs, {"Roma", "Lazio"});
    // This answers the create question, so that there is a calendar to lose when the close is
    // refused.
    dialogs.AnswerMessageBox(platform::IDYES);
    Form().ButtonCreaCampionato->click();
    const QString calendar = Form().MemoCampionato->toPlainText();
    dialogs.AnswerMessageBox(platform::IDNO);
    Form().close();
    QVERIFY(Form().isVisible());
    QCOMPARE(Teams(), (QStringList{"Lazio", "Roma"}));
    QCOMPARE(Form().MemoCampionato->toPlainText(), calendar);
}

void CloseAndMenuTest::enterAtTheRealExitQuestionKeepsTheWindow() {
    // The driver has to exist before close(), which does not return while the modal box is open. A
    // failed check inside the lambda leaves only the lambda, before the key press, so the result
    // is checked again outside.
    ModalDriver driver([](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box != nullptr);
        QCOMPARE(box->text(), boxes::ExitQuestion().text);
        QCOMPARE(box->windowTitle(), boxes::ExitQuestion().caption);
        QCOMPARE(box->icon(), QMessageBox::Question);
        QCOMPARE(FindButton(box, QStringLiteral("Annulla")), box->defaultButton());
        QCOMPARE(ButtonTexts(box), (QStringList{"Annulla", "No", "Sì"}));
        PressKey(box, Qt::Key_Return);
    });
    Form().close();
    QVERIFY(driver.Acted());
    QVERIFY(!driver.Unanswered());
    QVERIFY(Form().isVisible());
}

void CloseAndMenuTest::readmeFromTheCurrentDirectoryIsOpened() {
    QTemporaryDir directory;
    QFile readme(directory.filePath(QStringLiteral("Readme.txt")));
    // Opening for writing creates the file; an empty one is enough.
    QVERIFY(readme.open(QIODevice::WriteOnly));
    readme.close();
    const QString saved = QDir::currentPath();
    QVERIFY(QDir::setCurrent(directory.path()));
    DialogScript dialogs;
    OpenedTargets opened;
    Form().Readmetxt1->trigger();
    // Restored before the checks, because a failing one returns at once and would leave later
    // tests in a directory that QTemporaryDir deletes.
    QDir::setCurrent(saved);
    QCOMPARE(opened.Targets(),
             QList<QUrl>{QUrl::fromLocalFile(QDir(directory.path()).absoluteFilePath("Readme.txt"))});
    QVERIFY(dialogs.MessageBoxes().isEmpty());
}

void CloseAndMenuTest::missingReadmeShowsAndChangesNothing() {
    QTemporaryDir empty;
    const QString saved = QDir::currentPath();
    QVERIFY(QDir::setCurrent(empty.path()));
    DialogScript dialogs;
    // Teams are added so that an unwanted change to the list could be seen.
    AddTeams(dialogs, {"Roma", "Lazio"});
    OpenedTargets opened;
    Form().Readmetxt1->trigger();
    QDir::setCurrent(saved);
    QVERIFY(opened.Targets().isEmpty());
    QVERIFY(dialogs.MessageBoxes().isEmpty());
    QCOMPARE(Teams(), (QStringList{"Lazio", "Roma"}));
    QCOMPARE(Form().MemoCampionato->toPlainText(), QString());
    QVERIFY(Form().isVisible());
}

}  // namespace sferandi::testing

QTEST_MAIN(sferandi::testing::CloseAndMenuTest)
#include "CloseAndMenuTest.moc"
