// The entry routine run in process: a normal run to the close of the main
// window, and a main window that cannot be built.

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QTest>

#include <stdexcept>

#include "Application.h"
#include "DialogScript.h"
#include "MainWindowBoxes.h"
#include "ModalDriver.h"
#include "RunApplication.h"
#include "UnitMain.h"
#include "unAbout.h"

using namespace sferandi;
using namespace sferandi::platform;
using sferandi::testing::BoxCall;
using sferandi::testing::DialogScript;
namespace boxes = sferandi::testing::boxes;

namespace {

// Counts the windows that are shown while it is installed.
class ShownWindows : public QObject {
public:
    ShownWindows() { qApp->installEventFilter(this); }
    ~ShownWindows() override { qApp->removeEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow()) {
            ++count;
        }
        return false;
    }
};

}  // namespace

class StartupTest : public QObject {
    Q_OBJECT

private slots:
    void runsUntilTheMainWindowClosesAndReturnsZero();
    void mainWindowThatCannotBeBuiltIsReportedOnce();
    void startUpErrorBoxIsCentredOnTheScreen_data();
    void startUpErrorBoxIsCentredOnTheScreen();
};

void StartupTest::runsUntilTheMainWindowClosesAndReturnsZero() {
    DialogScript dialogs;
    dialogs.AnswerMessageBox(IDNO);
    dialogs.AnswerMessageBox(IDYES);
    ShownWindows shown;
    QString caption;
    QString title;
    bool isMain = false;
    bool stillOpenAfterNo = false;
    QTimer::singleShot(0, [&] {
        caption = ui::FormMain->windowTitle();
        title = Application->Title;
        isMain = Application->MainForm() == ui::FormMain && ui::FormMain->isVisible();
        ui::FormMain->close();
        stillOpenAfterNo = ui::FormMain->isVisible();
        ui::FormMain->close();
    });
    QCOMPARE(RunApplication(), 0);
    QCOMPARE(title, QStringLiteral("Sferandi"));
    QCOMPARE(caption, QStringLiteral("Sferandi"));
    QVERIFY(isMain);
    QVERIFY(stillOpenAfterNo);
    QCOMPARE(shown.count, 1);
    QCOMPARE(dialogs.ShownBoxes(), (QList<BoxCall>{boxes::ExitQuestion(), boxes::ExitQuestion()}));
    QCOMPARE(ui::FormMain, nullptr);  // the windows went with the application object
}

void StartupTest::mainWindowThatCannotBeBuiltIsReportedOnce() {
    DialogScript dialogs;
    ShownWindows shown;
    ScopedReplacement<void(TForm&)> fault(FormLayoutHook, [](TForm&) {
        throw std::runtime_error("Impossibile leggere il modello della finestra.");
    });
    // Would close the main window, should the event loop ever run.
    QTimer guard;
    bool loopRan = false;
    connect(&guard, &QTimer::timeout, [&] {
        loopRan = true;
        QCoreApplication::exit(0);
    });
    guard.start(0);

    QCOMPARE(RunApplication(), 0);
    QVERIFY(!loopRan);
    QCOMPARE(shown.count, 0);
    // No window was made to own the box.
    QCOMPARE(dialogs.ShownBoxes(),
             QList<BoxCall>{boxes::Error(QStringLiteral("Impossibile leggere il modello della finestra."), QString())});
    QCOMPARE(ui::FormMain, nullptr);
}

void StartupTest::startUpErrorBoxIsCentredOnTheScreen_data() {
    QTest::addColumn<bool>("inAboutWindow");
    QTest::addColumn<bool>("inCreationHandler");
    // No window is on screen yet: the box has none to sit over, though the
    // main window may exist, hidden, as its owner.
    QTest::newRow("main window's creation handler") << false << true;
    QTest::newRow("main window that cannot be built") << false << false;
    QTest::newRow("About window's creation handler, main window hidden") << true << true;
    QTest::newRow("About window that cannot be built, main window hidden") << true << false;
}

void StartupTest::startUpErrorBoxIsCentredOnTheScreen() {
    QFETCH(bool, inAboutWindow);
    QFETCH(bool, inCreationHandler);
    ScopedReplacement<void(TForm&)> fault(FormLayoutHook, [=](TForm& form) {
        if ((dynamic_cast<ui::TfrmAbout*>(&form) != nullptr) != inAboutWindow) {
            return;
        }
        if (!inCreationHandler) {
            throw std::runtime_error("Impossibile leggere il modello della finestra.");
        }
        form.OnCreate = [](QObject*) { throw std::runtime_error("Errore nella creazione della finestra."); };
    });
    QRect box;
    QRect screen;
    sferandi::testing::ModalDriver driver([&](QWidget* modal) {
        box = modal->frameGeometry();
        screen = modal->screen()->availableGeometry();
        modal->close();
        // A start-up that goes on runs the program: end it.
        if (inCreationHandler) {
            QTimer::singleShot(0, [] { Application->Terminate(); });
        }
    });
    QCOMPARE(RunApplication(), 0);
    QVERIFY(driver.Acted());
    QVERIFY2(qAbs(box.center().x() - screen.center().x()) <= 1 &&
                 qAbs(box.center().y() - screen.center().y()) <= 1,
             qPrintable(QStringLiteral("box at %1,%2 %3x%4, screen centre %5,%6")
                            .arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height())
                            .arg(screen.center().x()).arg(screen.center().y())));
}

QTEST_MAIN(StartupTest)
#include "StartupTest.moc"
