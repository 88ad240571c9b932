// Two things the desktop's users expect of the main window: Enter presses
// the push button that has the focus, and the calendar copies exactly as
// written, no-break spaces included.

#include <QApplication>
#include <QClipboard>
#include <QListWidget>
#include <QTest>

#include "EngineCalendar.h"
#include "MainWindowBoxes.h"
#include "MainWindowFixture.h"
#include "SysUtils.h"

namespace sferandi::testing {

// Sends key presses to controls of the active window and checks which dialogs open or what reaches
// the clipboard. The Enter test takes a control's object name, a key and the expected dialogs from
// its table. The copy test makes a calendar, selects and copies it by keyboard, and compares the
// clipboard with EngineCalendar for the listed teams, with the date-time line checked separately.
class KeysAndClipboardTest : public MainWindowFixture {
    Q_OBJECT

public:
    // Qt reports a focus widget only while one of its windows is active, so a merely shown window
    // would not do.
    KeysAndClipboardTest() : MainWindowFixture(Start::Active) {}

private slots:
    void enterPressesTheFocusedButton_data();
    void enterPressesTheFocusedButton();
    void copiedCalendarIsTheTextAsWritten_data();
    void copiedCalendarIsTheTextAsWritten();
};

void KeysAndClipboardTest::enterPressesTheFocusedButton_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("inputDialogs");
    QTest::addColumn<QList<BoxCall>>("boxes");

    const int enter = Qt::Key_Return;
    QTest::newRow("Aggiungi: asks for a name") << "ButtonAggiungi" << enter << 1 << QList<BoxCall>{};
    // Qt gives the keypad's Enter its own key code, so a handler that knows only Key_Return fails
    // this row.
    QTest::newRow("keypad Enter on Aggiungi") << "ButtonAggiungi" << int(Qt::Key_Enter) << 1 << QList<BoxCall>{};
    QTest::newRow("Elimina: no team selected")
        << "ButtonElimina" << enter << 0 << QList<BoxCall>{boxes::NoSelection()};
    QTest::newRow("Crea campionato: too few teams")
        << "ButtonCreaCampionato" << enter << 0 << QList<BoxCall>{boxes::TooFewTeams()};
    // No default button in this window: Enter elsewhere presses nothing.
    QTest::newRow("list of teams: nothing") << "ListBoxSquadre" << enter << 0 << QList<BoxCall>{};
    QTest::newRow("calendar text: nothing") << "MemoCampionato" << enter << 0 << QList<BoxCall>{};
}

void KeysAndClipboardTest::enterPressesTheFocusedButton() {
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(int, inputDialogs);
    QFETCH(QList<BoxCall>, boxes);
    QWidget* control = Form().findChild<QWidget*>(focus);
    QVERIFY(control != nullptr);
    control->setFocus();
    // keyClick delivers to the given widget even without focus, so the focus has to be confirmed
    // first.
    QCOMPARE(QApplication::focusWidget(), control);

    DialogScript dialogs;
    // A key on the keypad arrives with KeypadModifier, so the test sends it that way.
    QTest::keyClick(control, Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    QCOMPARE(dialogs.InputBoxes().size(), inputDialogs);
    QCOMPARE(dialogs.ShownBoxes(), boxes);
}

void KeysAndClipboardTest::copiedCalendarIsTheTextAsWritten_data() {
    QTest::addColumn<QStringList>("names");

    // Qt's toPlainText() turns U+00A0 into an ordinary space, so a copy built from it would lose
    // this character.
    QTest::newRow("no-break space") << QStringList{QStringLiteral("San\u00A0Marino"), QStringLiteral("Roma")};
    QTest::newRow("narrow no-break space and figure space")
        << QStringList{QStringLiteral("Hellas\u202FVerona"), QStringLiteral("Pro\u2007Vercelli"),
                       QStringLiteral("Lazio")};
    QTest::newRow("leading and trailing no-break spaces")
        << QStringList{QStringLiteral("\u00A0Genoa\u00A0"), QStringLiteral("Inter"), QStringLiteral("Milan")};
}

void KeysAndClipboardTest::copiedCalendarIsTheTextAsWritten() {
    QFETCH(QStringList, names);
    DialogScript dialogs;
    AddTeams(dialogs, names);
    dialogs.AnswerMessageBox(platform::IDYES);
    const QString before = platform::DateTimeToStr(platform::Now());
    Form().ButtonCreaCampionato->click();
    const QString after = platform::DateTimeToStr(platform::Now());
    // Cleared so that text left from before cannot pass for the copy.
    QApplication::clipboard()->clear();

    // Select all and copy, as the user would.
    Form().MemoCampionato->setFocus();
    QTest::keyClick(Form().MemoCampionato, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(Form().MemoCampionato, Qt::Key_C, Qt::ControlModifier);

    QStringList copied = QApplication::clipboard()->text().split(u'\n');
    // Teams() gives the names in listed order, the order in which the command is expected to hand
    // them to the engine.
    const QStringList expected = EngineCalendar(Teams());
    QCOMPARE(copied.size(), expected.size());
    // As the clock may move on during the run, either reading is accepted.
    QVERIFY2(copied[1] == before || copied[1] == after, qPrintable(copied[1]));
    copied[1] = expected[1];
    QCOMPARE(copied, expected);
}

}  // namespace sferandi::testing

QTEST_MAIN(sferandi::testing::KeysAndClipboardTest)
#include "KeysAndClipboardTest.moc"
