// Two things the desktop's users expect of the main window: Enter presses
// the push button that has the focus, and the calendar copies exactly as
// written, no-break spaces included.

#include <QApplication>
#include <QClipboard>
#include <QListWidget>
#include <QTest>

#include <optional>

#include "EngineCalendar.h"
#include "MainWindowFixture.h"
#include "SysUtils.h"

using namespace sferandi;
using namespace sferandi::platform;
using sferandi::testing::DialogScript;
using sferandi::testing::EngineCalendar;
using sferandi::testing::MainWindowFixture;

class KeysAndClipboardTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void enterPressesTheFocusedButton_data();
    void enterPressesTheFocusedButton();
    void copiedCalendarIsTheTextAsWritten_data();
    void copiedCalendarIsTheTextAsWritten();

private:
    std::optional<MainWindowFixture> window_;
};

namespace {

ui::TFormMain& Form() { return MainWindowFixture::Form(); }

QWidget* ControlNamed(const QString& name) { return Form().findChild<QWidget*>(name); }

}  // namespace

void KeysAndClipboardTest::init() {
    window_.emplace();
    Form().show();
    Form().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&Form()));
}

void KeysAndClipboardTest::cleanup() { window_.reset(); }

void KeysAndClipboardTest::enterPressesTheFocusedButton_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("inputDialogs");
    QTest::addColumn<QString>("refusal");

    const int enter = Qt::Key_Return;
    QTest::newRow("Aggiungi: asks for a name") << "ButtonAggiungi" << enter << 1 << "";
    QTest::newRow("keypad Enter on Aggiungi") << "ButtonAggiungi" << int(Qt::Key_Enter) << 1 << "";
    QTest::newRow("Elimina: no team selected")
        << "ButtonElimina" << enter << 0 << "Impossibile eliminare: nessuna squadra selezionata.";
    QTest::newRow("Crea campionato: too few teams")
        << "ButtonCreaCampionato" << enter << 0
        << "Impossibile creare il campionato: sono necessarie almeno due squadre.";
    // No default button in this window: Enter elsewhere presses nothing.
    QTest::newRow("list of teams: nothing") << "ListBoxSquadre" << enter << 0 << "";
    QTest::newRow("calendar text: nothing") << "MemoCampionato" << enter << 0 << "";
}

void KeysAndClipboardTest::enterPressesTheFocusedButton() {
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(int, inputDialogs);
    QFETCH(QString, refusal);
    QWidget* control = ControlNamed(focus);
    QVERIFY(control != nullptr);
    control->setFocus();
    QCOMPARE(QApplication::focusWidget(), control);

    DialogScript dialogs;
    QTest::keyClick(control, Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    QCOMPARE(dialogs.InputBoxes().size(), inputDialogs);
    QCOMPARE(dialogs.MessageBoxes().size(), refusal.isEmpty() ? 0 : 1);
    if (!refusal.isEmpty()) {
        QCOMPARE(dialogs.MessageBoxes()[0].text, refusal);
    }
}

void KeysAndClipboardTest::copiedCalendarIsTheTextAsWritten_data() {
    QTest::addColumn<QStringList>("names");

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
    MainWindowFixture::AddTeams(dialogs, names);
    dialogs.AnswerMessageBox(IDYES);
    const QString before = DateTimeToStr(Now());
    Form().ButtonCreaCampionato->click();
    const QString after = DateTimeToStr(Now());
    QApplication::clipboard()->clear();

    // Select all and copy, as the user would.
    Form().MemoCampionato->setFocus();
    QTest::keyClick(Form().MemoCampionato, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(Form().MemoCampionato, Qt::Key_C, Qt::ControlModifier);

    QStringList copied = QApplication::clipboard()->text().split(u'\n');
    QStringList sorted;
    for (int i = 0; i < Form().ListBoxSquadre->Items().Count(); ++i) {
        sorted.append(Form().ListBoxSquadre->Items()[i]);
    }
    const QStringList expected = EngineCalendar(sorted);
    QCOMPARE(copied.size(), expected.size());
    QVERIFY2(copied[1] == before || copied[1] == after, qPrintable(copied[1]));
    copied[1] = expected[1];
    QCOMPARE(copied, expected);
}

QTEST_MAIN(KeysAndClipboardTest)
#include "KeysAndClipboardTest.moc"
