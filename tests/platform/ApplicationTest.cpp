// The application object: the creation step, the event dispatch with its
// error box, the end of the event loop, and the windows' lifetime.

#include <QApplication>
#include <QPixmap>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <memory>
#include <stdexcept>

#include "Application.h"
#include "DialogScript.h"
#include "ProbeForm.h"

using namespace sferandi::platform;
using sferandi::testing::DialogScript;
using sferandi::testing::ProbeForm;

namespace {

// Window variables, like the program's own, that outlive any one window.
ProbeForm* FirstProbe = nullptr;
ProbeForm* SecondProbe = nullptr;

// Tests fill in these callbacks before calling CreateForm; init() empties them so that none
// carries over to the next test.
ProbeForm::Behaviour& Next() { return ProbeForm::NextBehaviour(); }

// Throws the kind of error that the application shows in a box. Tests that need an error it must
// not show throw an int instead.
void ThrowError(const char* message) { throw std::runtime_error(message); }

// A QPixmap needs a running QApplication, so the icon is made on request and not as a static
// object.
QIcon OneColourIcon() {
    QPixmap pixels(16, 16);
    pixels.fill(Qt::darkGreen);
    return QIcon(pixels);
}

}  // namespace

// Qt Test runs init() before and cleanup() after each of the test slots, so each one gets its own
// application object.
class ApplicationTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void creationStepSetsTheVariableFirstAndShowsNothing();
    void errorInCreationHandlerIsShownAndCreationCompletes();
    void errorWhileBuildingEmptiesTheVariableAndPassesOn();
    void otherErrorInCreationHandlerPassesOn();
    void errorInEventHandlerIsShownAndTheLoopGoesOn();
    void otherErrorInEventHandlerEndsRunAndComesOutOfIt();
    void closingTheMainWindowEndsRunOnlyWhenAllowed();
    void errorInCloseQueryKeepsTheWindowOpen();
    void destroyingTheApplicationDestroysItsWindows();
    void iconReachesQtOnceTheMainWindowIsNative();
    void errorBoxBeforeAnyWindowHasTheIcon();

private:
    // Owns the object that the tests reach through the global `Application`.
    std::unique_ptr<TApplication> application_;
};

void ApplicationTest::init() {
    Next() = {};
    FirstProbe = nullptr;
    SecondProbe = nullptr;
    application_ = std::make_unique<TApplication>();
    application_->Initialize();
    application_->Title = QStringLiteral("Prova");
}

void ApplicationTest::cleanup() {
    // Destroys the windows as well, before the next test clears the variables that point to them.
    application_.reset();
    // Qt's window icon belongs to the process and outlives the application object. Left set, it
    // would break the next test that expects no icon during creation.
    QApplication::setWindowIcon(QIcon());
}

// Records what the handler sees while CreateForm is still running: the variable is already filled,
// but the window becomes the main one only after the handler returns.
void ApplicationTest::creationStepSetsTheVariableFirstAndShowsNothing() {
    bool handlerRan = false;
    ProbeForm* seenByHandler = nullptr;
    TForm* mainDuringHandler = nullptr;
    Next().create = [&](ProbeForm& form) {
        handlerRan = true;
        seenByHandler = FirstProbe;
        mainDuringHandler = Application->MainForm();
        QVERIFY(form.Button != nullptr);  // the layout is in place first
    };
    Application->CreateForm(FirstProbe);
    QVERIFY(FirstProbe != nullptr);
    // `mainDuringHandler` starts as null, so a handler that never ran would satisfy the null check
    // below.
    QVERIFY(handlerRan);
    QCOMPARE(seenByHandler, FirstProbe);
    QCOMPARE(mainDuringHandler, nullptr);
    QCOMPARE(Application->MainForm(), FirstProbe);
    // The native window exists although it has not been shown.
    QVERIFY(FirstProbe->testAttribute(Qt::WA_WState_Created));
    QVERIFY(!FirstProbe->isVisible());

    Next().create = {};
    Application->CreateForm(SecondProbe);
    // The first window created stays the main one; later ones don't replace it.
    QCOMPARE(Application->MainForm(), FirstProbe);
    QVERIFY(!SecondProbe->isVisible());
}

void ApplicationTest::errorInCreationHandlerIsShownAndCreationCompletes() {
    // In place before the failing call, so that the box it raises is recorded here.
    DialogScript dialogs;
    bool restOfHandlerRan = false;
    Next().create = [&](ProbeForm&) {
        ThrowError("Creazione fallita");
        restOfHandlerRan = true;
    };
    Application->CreateForm(FirstProbe);
    QCOMPARE(dialogs.MessageBoxes().size(), 1);
    QCOMPARE(dialogs.MessageBoxes()[0].text, QStringLiteral("Creazione fallita"));
    QCOMPARE(dialogs.MessageBoxes()[0].caption, QStringLiteral("Prova"));
    QCOMPARE(dialogs.MessageBoxes()[0].flags, MB_OK | MB_ICONSTOP);
    QVERIFY(!restOfHandlerRan);
    // An error that was shown doesn't undo the creation: the variable stays filled and the window
    // becomes the main one.
    QVERIFY(FirstProbe != nullptr);
    QCOMPARE(Application->MainForm(), FirstProbe);
}

// A failure in the layout step differs from one in the creation handler: no box, no window, and
// the caller gets the error.
void ApplicationTest::errorWhileBuildingEmptiesTheVariableAndPassesOn() {
    DialogScript dialogs;
    bool creationHandlerRan = false;
    Next().create = [&](ProbeForm&) { creationHandlerRan = true; };
    ScopedReplacement<void(TForm&)> fault(FormLayoutHook, [](TForm&) { ThrowError("Modello mancante"); });
    // Constructed directly while the layout fault is active, so this relies on the constructor not
    // running the hook. It lives on the stack: CreateForm may empty the variable but must not
    // delete what it pointed to.
    ProbeForm placeholder;
    FirstProbe = &placeholder;  // so that emptying it shows
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, Application->CreateForm(FirstProbe));
    QCOMPARE(FirstProbe, nullptr);
    QCOMPARE(Application->MainForm(), nullptr);
    QVERIFY(!creationHandlerRan);
    QVERIFY(dialogs.MessageBoxes().isEmpty());
}

// An int is not a std::exception, so it is not shown. Unlike a shown error, it leaves the variable
// empty.
void ApplicationTest::otherErrorInCreationHandlerPassesOn() {
    DialogScript dialogs;
    Next().create = [](ProbeForm&) { throw 42; };
    QVERIFY_THROWS_EXCEPTION(int, Application->CreateForm(FirstProbe));
    QCOMPARE(FirstProbe, nullptr);
    QVERIFY(dialogs.MessageBoxes().isEmpty());
}

void ApplicationTest::errorInEventHandlerIsShownAndTheLoopGoesOn() {
    DialogScript dialogs;
    int clicks = 0;
    Next().click = [&] {
        if (++clicks == 1) {
            ThrowError("Gestore fallito");
        }
    };
    Application->CreateForm(FirstProbe);
    // Run() blocks until the loop ends, so the user's actions are queued beforehand and take place
    // on its first pass. The close() at the end is what lets Run() return.
    QTimer::singleShot(0, FirstProbe, [] {
        FirstProbe->Button->click();  // fails and is shown
        FirstProbe->Button->click();  // the program goes on
        FirstProbe->close();
    });
    Application->Run();
    QCOMPARE(clicks, 2);
    QCOMPARE(dialogs.MessageBoxes().size(), 1);
    QCOMPARE(dialogs.MessageBoxes()[0].text, QStringLiteral("Gestore fallito"));
    QCOMPARE(dialogs.MessageBoxes()[0].caption, QStringLiteral("Prova"));
    QCOMPARE(dialogs.MessageBoxes()[0].flags, MB_OK | MB_ICONSTOP);
    // The box belongs to the main window.
    QCOMPARE(dialogs.MessageBoxes()[0].owner, FirstProbe);
}

void ApplicationTest::otherErrorInEventHandlerEndsRunAndComesOutOfIt() {
    DialogScript dialogs;
    Next().click = [] { throw 42; };
    Application->CreateForm(FirstProbe);
    // Nothing closes the window here: the exception alone has to end the loop, and Run() then
    // throws it to its caller.
    QTimer::singleShot(0, FirstProbe, [] { FirstProbe->Button->click(); });
    QVERIFY_THROWS_EXCEPTION(int, Application->Run());
    QVERIFY(dialogs.MessageBoxes().isEmpty());
}

void ApplicationTest::closingTheMainWindowEndsRunOnlyWhenAllowed() {
    int queries = 0;
    bool visibleAfterRefusal = false;
    bool secondShown = true;
    // Refuses the first request and allows the second.
    Next().closeQuery = [&] { return ++queries == 2; };
    Application->CreateForm(FirstProbe);
    Application->CreateForm(SecondProbe);
    QTimer::singleShot(0, FirstProbe, [&] {
        // The flag starts as true, so the test passes only if this line ran and found the second
        // window hidden: Run() shows the main window alone.
        secondShown = SecondProbe->isVisible();
        FirstProbe->close();  // refused
        visibleAfterRefusal = FirstProbe->isVisible();
        FirstProbe->close();  // allowed: the loop ends
    });
    Application->Run();
    QCOMPARE(queries, 2);
    QVERIFY(visibleAfterRefusal);
    QVERIFY(!secondShown);
    QVERIFY(!FirstProbe->isVisible());
}

void ApplicationTest::errorInCloseQueryKeepsTheWindowOpen() {
    DialogScript dialogs;
    int queries = 0;
    bool visibleAfterError = false;
    Next().closeQuery = [&] {
        // The first query throws and must count as a refusal, after its message is shown; the
        // second returns true and lets Run() end.
        if (++queries == 1) {
            ThrowError("Chiusura fallita");
        }
        return true;
    };
    Application->CreateForm(FirstProbe);
    QTimer::singleShot(0, FirstProbe, [&] {
        FirstProbe->close();
        visibleAfterError = FirstProbe->isVisible();
        FirstProbe->close();
    });
    Application->Run();
    QVERIFY(visibleAfterError);
    QCOMPARE(dialogs.MessageBoxes().size(), 1);
    QCOMPARE(dialogs.MessageBoxes()[0].text, QStringLiteral("Chiusura fallita"));
}

void ApplicationTest::destroyingTheApplicationDestroysItsWindows() {
    Application->CreateForm(FirstProbe);
    Application->CreateForm(SecondProbe);
    // A QPointer becomes null when its widget is destroyed, which proves the destruction itself.
    // The window variables are checked separately, because the application has to empty those on
    // its own.
    const QPointer<QWidget> first = FirstProbe;
    const QPointer<QWidget> second = SecondProbe;
    // Done early here; the reset in cleanup() then finds nothing to destroy.
    application_.reset();
    QVERIFY(first.isNull());
    QVERIFY(second.isNull());
    QCOMPARE(FirstProbe, nullptr);
    QCOMPARE(SecondProbe, nullptr);
    QCOMPARE(Application, nullptr);
}

void ApplicationTest::iconReachesQtOnceTheMainWindowIsNative() {
    Application->Icon = OneColourIcon();
    // Starts as true so that a handler that never ran fails the test.
    bool iconWhileCreating = true;
    Next().create = [&](ProbeForm&) { iconWhileCreating = !QApplication::windowIcon().isNull(); };
    Application->CreateForm(FirstProbe);
    // Not before the native window: it would be sent to the desktop twice.
    QVERIFY(!iconWhileCreating);
    QVERIFY(FirstProbe->testAttribute(Qt::WA_WState_Created));
    // QIcon has no equality operator; copies of one icon share its cache key, so equal keys mean
    // the same icon.
    QCOMPARE(QApplication::windowIcon().cacheKey(), Application->Icon.cacheKey());
}

void ApplicationTest::errorBoxBeforeAnyWindowHasTheIcon() {
    DialogScript dialogs;
    Application->Icon = OneColourIcon();
    // Called with no window created, so the icon can't have reached Qt through the main window and
    // must be handed over for the box.
    Application->ShowException(std::runtime_error("Avvio fallito"));
    QCOMPARE(dialogs.MessageBoxes().size(), 1);
    QCOMPARE(QApplication::windowIcon().cacheKey(), Application->Icon.cacheKey());
}

// Creates the QApplication before any slot runs. The .moc include below is needed because the
// Q_OBJECT class is defined in this source file.
QTEST_MAIN(ApplicationTest)
#include "ApplicationTest.moc"
