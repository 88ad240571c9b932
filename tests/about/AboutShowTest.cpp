// "&Informazioni": what the show operation sets, where the window appears on
// screens of different heights, how it closes, and its reuse.

#include <QApplication>
#include <QWindow>
#include <QTest>

#include <optional>

#include "AboutFixture.h"
#include "ModalDriver.h"
#include "Screen.h"

namespace sferandi::testing {

// The fixture makes the windows anew, so the first showing in a test really is the first for that
// window; the placement rows, which expect a different top at first, depend on it.
class AboutShowTest : public AboutFixture {
    Q_OBJECT

private slots:
    void showsItsControlsAndHidesFramesAndDisclaimer();
    void isModalOverTheMainWindow();
    void topIsCentredOnTheScreenAtEveryShowing_data();
    void topIsCentredOnTheScreenAtEveryShowing();
    void comesBackAtTheMovedHorizontalPosition();
    void everyWayOfClosingHidesTheWindow_data();
    void everyWayOfClosingHidesTheWindow();
    void laterShowingsReuseTheWindowUnchanged();
};

namespace {

// The test platform draws windows without a frame, so the About window's
// outer height is its client height.
constexpr int kWindowHeight = 237;
constexpr int kScreenWidth = 1024;

// Stands in for the primary screen for as long as it lives.
class ScreenOfHeight {
public:
    // The height is captured by value: the function is called long after the constructor's
    // parameter is gone.
    explicit ScreenOfHeight(int height)
        : screen_(platform::PrimaryScreenGeometry,
                  [height] { return QRect(0, 0, kScreenWidth, height); }) {}

private:
    platform::ScopedReplacement<QRect()> screen_;
};

// The position means something only when `acted` is true; otherwise it is still the default point
// 0,0, which could pass for a real place on the screen.
struct Placement {
    QPoint position;
    bool acted = false;
};

// Shows the window, notes where it is, and optionally moves it before
// closing it with "&Chiudi".
Placement ShowAndClose(std::optional<QPoint> moveTo = std::nullopt) {
    Placement placement;
    placement.acted = ShowAboutAnd([&](ui::TfrmAbout& about) {
        // Noted before any move, so it tells where the showing put the window; the effect of
        // `moveTo` is seen only in the next call's result.
        placement.position = about.pos();
        if (moveTo) {
            about.move(*moveTo);
        }
        about.cmdChiudi->click();
    });
    return placement;
}

}  // namespace

void AboutShowTest::showsItsControlsAndHidesFramesAndDisclaimer() {
    // The opposite of what the showing wants, to see each one set.
    About().cmdChiudi->hide();
    About().MemoLicense->hide();
    QList<bool> shown;
    QVERIFY(ShowAboutAnd([&](ui::TfrmAbout& about) {
        for (const QWidget* control : {static_cast<QWidget*>(about.cmdChiudi), static_cast<QWidget*>(about.MemoLicense),
                                       static_cast<QWidget*>(about.lblDisclaimer), static_cast<QWidget*>(about.shpBorder1),
                                       static_cast<QWidget*>(about.shpBorder2)}) {
            // Asked while the window is open, since the children of a hidden window all report
            // themselves invisible.
            shown.append(control->isVisible());
        }
        about.cmdChiudi->click();
    }));
    QCOMPARE(shown, (QList<bool>{true, true, false, false, false}));
}

void AboutShowTest::isModalOverTheMainWindow() {
    MainWindow().show();
    bool modal = false;
    QVERIFY(ShowAboutAnd([&](ui::TfrmAbout& about) {
        modal = about.windowModality() == Qt::ApplicationModal &&
                QApplication::activeModalWidget() == &about;
        about.cmdChiudi->click();
    }));
    QVERIFY(modal);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QVERIFY(MainWindow().isVisible());
}

void AboutShowTest::topIsCentredOnTheScreenAtEveryShowing_data() {
    QTest::addColumn<int>("screenHeight");
    QTest::addColumn<int>("firstTop");
    QTest::addColumn<int>("laterTop");

    // (screen - window) / 2, truncated toward zero; the first showing's
    // centring never puts the window above the screen.
    QTest::newRow("505 to spare: 252, the half pixel dropped") << kWindowHeight + 505 << 252 << 252;
    // 768 - 237 leaves 531, and half of that is 265.
    QTest::newRow("768 high") << 768 << 265 << 265;
    QTest::newRow("as high as the window") << kWindowHeight << 0 << 0;
    // The screen is 214 high. The first showing stops at 0, while the later ones take the bare -23
    // / 2 = -11, so the title end lies above the screen.
    QTest::newRow("23 short: -11, not -12, and 0 at first") << kWindowHeight - 23 << 0 << -11;
}

void AboutShowTest::topIsCentredOnTheScreenAtEveryShowing() {
    QFETCH(int, screenHeight);
    QFETCH(int, firstTop);
    QFETCH(int, laterTop);
    // Replaced after the fixture has made the windows, so the expected tops hold only if the
    // screen is measured at each showing and not at creation.
    const ScreenOfHeight screen(screenHeight);
    // The rows are worked out from this height; if the window's differed, every expected top would
    // be wrong for that reason alone.
    QCOMPARE(About().Height(), kWindowHeight);

    const Placement first = ShowAndClose();
    QVERIFY(first.acted);
    QCOMPARE(first.position, QPoint((kScreenWidth - 368) / 2, firstTop));
    // A third showing would reveal a top that drifts, worked out from the previous position
    // instead of from the screen.
    for (int showing = 2; showing <= 3; ++showing) {
        const Placement later = ShowAndClose();
        QVERIFY(later.acted);
        QCOMPARE(later.position, QPoint((kScreenWidth - 368) / 2, laterTop));
    }
}

void AboutShowTest::comesBackAtTheMovedHorizontalPosition() {
    const ScreenOfHeight screen(768);
    QVERIFY(ShowAndClose(QPoint(40, 500)).acted);
    // Opens at 40,265: the left edge is kept from the move, while the top of 500 is dropped for
    // (768 - 237) / 2. The new move is for the showing after this one.
    const Placement again = ShowAndClose(QPoint(-20, 10));
    QVERIFY(again.acted);
    QCOMPARE(again.position, QPoint(40, 265));
    // A left edge beyond the screen is kept as well, not pulled back to 0.
    QCOMPARE(ShowAndClose().position, QPoint(-20, 265));
}

void AboutShowTest::everyWayOfClosingHidesTheWindow_data() {
    // The test takes this text apart: the start "licence" moves the focus first, and the end
    // "enter" or "escape" picks the key. Text that matches no branch closes the window by its
    // close box, so a new way needs its own branch.
    QTest::addColumn<QString>("way");

    QTest::newRow("&Chiudi clicked") << "click";
    QTest::newRow("Alt+C") << "alt+c";
    QTest::newRow("Enter") << "enter";
    QTest::newRow("Escape") << "escape";
    QTest::newRow("Enter in the licence box") << "licence enter";
    QTest::newRow("Escape in the licence box") << "licence escape";
    QTest::newRow("close box") << "close box";
}

void AboutShowTest::everyWayOfClosingHidesTheWindow() {
    QFETCH(QString, way);
    MainWindow().show();
    QWidget* focusAtStart = nullptr;
    QVERIFY(ShowAboutAnd([&](ui::TfrmAbout& about) {
        about.activateWindow();
        // A failure here leaves only the lambda, with the window still open; ShowAboutAnd then
        // hides it after its time limit and returns false, which ends the test.
        QVERIFY(QTest::qWaitForWindowActive(&about));
        // Taken before the licence rows move the focus, so that each row also checks where the
        // focus lies on opening.
        focusAtStart = about.focusWidget();
        if (way.startsWith(QLatin1String("licence"))) {
            // The key now starts in the text box, and must still close the window from there.
            about.MemoLicense->setFocus();
        }
        if (way == QLatin1String("click")) {
            QTest::mouseClick(about.cmdChiudi, Qt::LeftButton);
        } else if (way == QLatin1String("alt+c")) {
            QTest::keyClick(about.windowHandle(), Qt::Key_C, Qt::AltModifier);
        } else if (way.endsWith(QLatin1String("enter"))) {
            PressKey(&about, Qt::Key_Return);
        } else if (way.endsWith(QLatin1String("escape"))) {
            PressKey(&about, Qt::Key_Escape);
        } else {
            // What the title bar's close box asks of the window.
            about.windowHandle()->close();
        }
    }));
    QCOMPARE(focusAtStart, About().cmdChiudi);
    QVERIFY(MainWindow().isVisible());
}

void AboutShowTest::laterShowingsReuseTheWindowUnchanged() {
    ui::TfrmAbout* const window = &About();
    // The version and the link places are noted before any showing, to be compared with what two
    // showings leave.
    const QString version = About().lblVersion->Caption();
    const QRect webLink = About().lblWebSite->geometry();
    const QRect eMailLink = About().lblEMail->geometry();
    for (int showing = 1; showing <= 2; ++showing) {
        QVERIFY(ShowAboutAnd([](ui::TfrmAbout& about) { about.cmdChiudi->click(); }));
    }
    QCOMPARE(ui::frmAbout, window);
    QCOMPARE(About().windowTitle(), QStringLiteral("Informazioni su Sferandi"));
    QCOMPARE(About().lblVersion->Caption(), version);
    QCOMPARE(About().lblWebSite->geometry(), webLink);
    QCOMPARE(About().lblEMail->geometry(), eMailLink);
    // Creation moves the logo from 8,8 to 9,9. Were that step repeated at each showing, two
    // showings would leave it at 11,11.
    QCOMPARE(About().imgLogo->pos(), QPoint(9, 9));
}

}  // namespace sferandi::testing

QTEST_MAIN(sferandi::testing::AboutShowTest)
#include "AboutShowTest.moc"
