// The main window as first shown: caption, empty controls, the layout's
// geometry and texts, fonts, tab order, menus, border, accelerators, and the
// version numbers read at creation.

#include <QFontInfo>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTest>

#include "Application.h"
#include "MainWindowBoxes.h"
#include "MainWindowFixture.h"
#include "WindowLayout.h"

namespace sferandi::testing {

// Reads the freshly created window's properties and compares them with the expected texts, sizes,
// fonts, flags and menus. The window starts hidden; the tests that depend on final geometry or on
// real key delivery show it first. Only the Alt-letter test operates the commands, on an empty
// list, so that each command stops at its first dialog.
class MainWindowLayoutTest : public MainWindowFixture {
    Q_OBJECT

private slots:
    void startsEmptyUnderTheTitle();
    void versionNumbersComeFromTheExecutable();
    void clientAreaIsFixedWithoutMaximizeButton();
    void controlsSitWhereTheLayoutPutsThem();
    void onlyGroupCaptionsAreBoldAndNavy();
    void tabOrderRunsButtonsListButtonText();
    void noButtonIsDefault();
    void calendarTextIsReadOnlyUnwrappedWithBothScrollBars();
    void menusHoldTheirCommands();
    void altLetterPressesTheButton_data();
    void altLetterPressesTheButton();
};

namespace {

QStringList ActionTexts(const QWidget* menu) {
    QStringList texts;
    for (const QAction* action : menu->actions()) {
        // Separators become "-", so one list comparison covers the entries, their order and the
        // dividers.
        texts.append(action->isSeparator() ? QStringLiteral("-") : action->text());
    }
    return texts;
}

}  // namespace

void MainWindowLayoutTest::startsEmptyUnderTheTitle() {
    QCOMPARE(Form().windowTitle(), QStringLiteral("Sferandi"));
    QCOMPARE(Form().ListBoxSquadre->Items().Count(), 0);
    QCOMPARE(Form().MemoCampionato->toPlainText(), QString());
    QCOMPARE(platform::Application->MainForm(), &Form());
    // Creating the form must not show it.
    QVERIFY(!Form().isVisible());
}

void MainWindowLayoutTest::versionNumbersComeFromTheExecutable() {
    // This test program carries the version record 2.15.3.1017.
    QCOMPARE(Form().GetVersionMajor(), std::uint16_t{2});
    // The four parts all differ, so two of them read in the wrong order would show.
    QCOMPARE(Form().GetVersionMinor(), std::uint16_t{15});
    QCOMPARE(Form().GetVersionRelease(), std::uint16_t{3});
    QCOMPARE(Form().GetVersionBuild(), std::uint16_t{1017});
}

void MainWindowLayoutTest::clientAreaIsFixedWithoutMaximizeButton() {
    Form().show();
    QCOMPARE(Form().centralWidget()->size(), QSize(441, 257));
    // The menu bar's height comes on top of the client area: with a bar 22 high, the window is 279
    // high.
    QCOMPARE(Form().size(), QSize(441, 257 + Form().menuBar()->height()));
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    QCOMPARE(Form().minimumSize(), Form().maximumSize());
    const Qt::WindowFlags flags = Form().windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    QVERIFY(flags.testFlag(Qt::WindowSystemMenuHint));
    QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
}

void MainWindowLayoutTest::controlsSitWhereTheLayoutPutsThem() {
    Form().show();
    CompareLayoutWithFixture(Form());
}

void MainWindowLayoutTest::onlyGroupCaptionsAreBoldAndNavy() {
    // Drawn in the face Qt itself finds for the layout's family.
    const QString face = QFontInfo(QFont(QStringLiteral("MS Sans Serif"))).family();
    // QFontInfo reports the font actually used, not the one asked for. Both sides go through it,
    // so the check also holds where the family is not installed and Qt substitutes another.
    QCOMPARE(QFontInfo(Form().font()).family(), face);
    QCOMPARE(Form().font().pointSize(), 8);
    QVERIFY(!Form().font().bold());
    for (const QGroupBox* group : {Form().GroupBoxSquadre, Form().GroupBoxCampionato}) {
        QVERIFY2(group->font().bold(), qPrintable(group->objectName()));
        QCOMPARE(group->font().pointSize(), 8);
        QCOMPARE(group->palette().color(QPalette::WindowText), QColor(0, 0, 128));
        // Children inherit the group's font unless they set their own, so the bold caption would
        // spread to them. Only direct children are looked at, not the inner parts of the list or
        // text control.
        for (const QWidget* child : group->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            QVERIFY2(!child->font().bold(), qPrintable(child->objectName()));
            QCOMPARE(QFontInfo(child->font()).family(), face);
            QCOMPARE(child->font().pointSize(), 8);
        }
    }
}

void MainWindowLayoutTest::tabOrderRunsButtonsListButtonText() {
    QStringList order;
    QWidget* widget = Form().ButtonAggiungi;
    // The focus chain is a ring, so the walk ends on coming back to the first button.
    do {
        // The ring also holds widgets that Tab skips. StrongFocus contains the TabFocus bit and
        // passes; ClickFocus does not.
        if ((widget->focusPolicy() & Qt::TabFocus) != 0 && widget->window() == &Form()) {
            order.append(widget->objectName());
        }
        widget = widget->nextInFocusChain();
    } while (widget != Form().ButtonAggiungi);
    QCOMPARE(order, (QStringList{"ButtonAggiungi", "ButtonElimina", "ListBoxSquadre", "ButtonCreaCampionato",
                                 "MemoCampionato"}));
}

void MainWindowLayoutTest::noButtonIsDefault() {
    for (const QPushButton* button : Form().findChildren<QPushButton*>()) {
        // autoDefault is checked too, because in a dialog Qt lets such a button become the default
        // when it gets the focus.
        QVERIFY2(!button->isDefault() && !button->autoDefault(), qPrintable(button->objectName()));
    }
}

void MainWindowLayoutTest::calendarTextIsReadOnlyUnwrappedWithBothScrollBars() {
    const QPlainTextEdit* memo = Form().MemoCampionato;
    QVERIFY(memo->isReadOnly());
    QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::NoWrap);
    QCOMPARE(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    // Selecting by keyboard and by mouse are separate flags, so each is checked.
    QVERIFY(memo->textInteractionFlags().testFlag(Qt::TextSelectableByKeyboard));
    QVERIFY(memo->textInteractionFlags().testFlag(Qt::TextSelectableByMouse));
}

void MainWindowLayoutTest::menusHoldTheirCommands() {
    QCOMPARE(ActionTexts(Form().MainMenu1), (QStringList{"&File", "&Help"}));
    QCOMPARE(ActionTexts(Form().File1), (QStringList{"&Esci"}));
    QCOMPARE(ActionTexts(Form().Help1), (QStringList{"&Readme.txt", "-", "&Informazioni"}));
    // The letters marked with "&" are mnemonics and do not count as shortcuts; this checks that no
    // action has a key combination of its own.
    for (const QAction* action : Form().findChildren<QAction*>()) {
        QVERIFY2(action->shortcut().isEmpty(), qPrintable(action->objectName()));
    }
}

void MainWindowLayoutTest::altLetterPressesTheButton_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("inputBoxes");
    QTest::addColumn<QList<BoxCall>>("boxes");
    // With no teams listed, adding asks for a name while deleting and creating are refused, so
    // each letter leads to exactly one dialog that tells which button was pressed.
    QTest::newRow("Alt+A adds") << int(Qt::Key_A) << 1 << QList<BoxCall>{};
    QTest::newRow("Alt+E deletes") << int(Qt::Key_E) << 0 << QList<BoxCall>{boxes::NoSelection()};
    QTest::newRow("Alt+C creates") << int(Qt::Key_C) << 0 << QList<BoxCall>{boxes::TooFewTeams()};
}

void MainWindowLayoutTest::altLetterPressesTheButton() {
    QFETCH(int, key);
    QFETCH(int, inputBoxes);
    QFETCH(QList<BoxCall>, boxes);
    DialogScript dialogs;
    Form().show();
    Form().activateWindow();
    // Qt matches a window's shortcuts only while that window is active, so the key must not be
    // sent earlier.
    QVERIFY(QTest::qWaitForWindowActive(&Form()));
    // Through the window, where Qt looks up shortcuts, as a real key press goes.
    QTest::keyClick(Form().windowHandle(), Qt::Key(key), Qt::AltModifier);
    // A mnemonic presses its button the way a click looks: a moment later.
    QTRY_COMPARE(dialogs.InputBoxes().size() + dialogs.MessageBoxes().size(), 1);
    // The wait above counts both kinds of dialog together; these two checks tell which kind it
    // was.
    QCOMPARE(dialogs.InputBoxes().size(), inputBoxes);
    QCOMPARE(dialogs.ShownBoxes(), boxes);
}

}  // namespace sferandi::testing

QTEST_MAIN(sferandi::testing::MainWindowLayoutTest)
#include "MainWindowLayoutTest.moc"
