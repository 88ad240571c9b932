// "&Crea campionato": refusal, confirmation, the calendar it writes, the
// busy state during the run, and the window after an engine error.

#include <QPlainTextEdit>
#include <QTest>

#include "CalendarReport.h"
#include "EngineCalendar.h"
#include "MainWindowBoxes.h"
#include "MainWindowFixture.h"
#include "ModalDriver.h"
#include "SysUtils.h"

namespace sferandi::testing {

// Runs the create command through its button and checks the refusal or question, the text written,
// the busy state and the recovery from an engine error. Answers are queued in a DialogScript
// before the click, and the run is over when the click returns, so results are read straight after
// it. The expected lines come from EngineCalendar, given the names in the order the window lists
// them. The window starts hidden, so tests that want it on screen call show() themselves.
class CreateCommandTest : public MainWindowFixture {
    Q_OBJECT

private slots:
    void refusedOrAskedAndOnlyYesReplacesTheCalendar_data();
    void refusedOrAskedAndOnlyYesReplacesTheCalendar();
    void calendarIsTheEnginesForTheListedOrder();
    void windowIsBusyDuringTheRunAndIdleAfter();
    void rosterEditsLeaveTheCalendarAlone();
    void engineErrorIsShownAndTheWindowIsIdleAgain();
    void enterAtTheRealQuestionAnswersYes();
};

namespace {

// Adds the teams and makes a calendar, answering Yes.
void MakeCalendar(DialogScript& dialogs, const QStringList& teams) {
    AddTeams(dialogs, teams);
    // Queued before the click, since the question opens while the click is being handled.
    dialogs.AnswerMessageBox(platform::IDYES);
    Form().ButtonCreaCampionato->click();
}

}  // namespace

void CreateCommandTest::refusedOrAskedAndOnlyYesReplacesTheCalendar_data() {
    QTest::addColumn<QStringList>("teams");
    QTest::addColumn<int>("answer");
    QTest::addColumn<BoxCall>("box");
    QTest::addColumn<bool>("replaced");
    // Under two teams the refusal comes without the question, whatever the
    // answer queued for it.
    QTest::newRow("no team") << QStringList{} << platform::IDYES << boxes::TooFewTeams() << false;
    QTest::newRow("one team") << QStringList{"Roma"} << platform::IDYES << boxes::TooFewTeams() << false;
    // One team is the last refused count and two the first accepted, so the rows meet at the
    // limit.
    const QStringList two{"Roma", "Lazio"};
    QTest::newRow("Yes") << two << platform::IDYES << boxes::CreateQuestion() << true;
    QTest::newRow("No") << two << platform::IDNO << boxes::CreateQuestion() << false;
    QTest::newRow("Cancel") << two << platform::IDCANCEL << boxes::CreateQuestion() << false;
}

void CreateCommandTest::refusedOrAskedAndOnlyYesReplacesTheCalendar() {
    QFETCH(QStringList, teams);
    QFETCH(int, answer);
    QFETCH(BoxCall, box);
    QFETCH(bool, replaced);
    DialogScript dialogs;
    AddTeams(dialogs, teams);
    // Known text put in directly, so that any rewrite by the command can be told from no change.
    Form().MemoCampionato->setPlainText(QStringLiteral("calendario precedente"));
    dialogs.AnswerMessageBox(answer);
    Form().ButtonCreaCampionato->click();
    QCOMPARE(dialogs.ShownBoxes(), QList<BoxCall>{box});
    // True only if the text changed: in the "No" row the old text is still there, giving false
    // against false. What the new text says is checked in the next test.
    QCOMPARE(Form().MemoCampionato->toPlainText() != QStringLiteral("calendario precedente"), replaced);
}

void CreateCommandTest::calendarIsTheEnginesForTheListedOrder() {
    DialogScript dialogs;
    // The run falls between this reading and the one after it, so its stamp may match either if
    // the clock text changes meanwhile.
    const QString before = platform::DateTimeToStr(platform::Now());
    // Added out of order on purpose. "atalanta" has to come before "Bari", so case must not count
    // in the sorting, and the tags in "<b>Roma</b>" have to appear as plain characters.
    MakeCalendar(dialogs, {"Udinese", "Torino", "<b>Roma</b>", "Napoli", "Città", "Bari", "atalanta"});
    const QString after = platform::DateTimeToStr(platform::Now());

    // '<' comes before every letter.
    QStringList expected = EngineCalendar(
        {"<b>Roma</b>", "atalanta", "Bari", "Città", "Napoli", "Torino", "Udinese"});
    QStringList shown = CalendarLines();
    QCOMPARE(shown.size(), expected.size());
    // The second line is the date and time of the run.
    QVERIFY2(shown[1] == before || shown[1] == after, qPrintable(shown[1]));
    // The expected list holds "STAMP" here; copying it over takes the time out of the comparison
    // and leaves the other lines compared exactly.
    shown[1] = expected[1];
    QCOMPARE(shown, expected);
}

void CreateCommandTest::windowIsBusyDuringTheRunAndIdleAfter() {
    DialogScript dialogs;
    AddTeams(dialogs, {"Roma", "Lazio", "Inter"});
    Form().show();
    // Watched from inside the run: every line written changes the text.
    int linesSeen = 0;
    // Counts the changes at which a button was still enabled or the wait cursor was missing.
    int linesSeenIdle = 0;
    const auto watch = connect(Form().MemoCampionato, &QPlainTextEdit::textChanged, [&] {
        ++linesSeen;
        const bool busy = !Form().ButtonAggiungi->isEnabled() && !Form().ButtonElimina->isEnabled() &&
                          !Form().ButtonCreaCampionato->isEnabled() &&
                          Form().cursor().shape() == Qt::WaitCursor;
        linesSeenIdle += busy ? 0 : 1;
    });
    dialogs.AnswerMessageBox(platform::IDYES);
    Form().ButtonCreaCampionato->click();
    // The lambda holds the local counters by reference, so it must not stay connected to the memo
    // after this function ends.
    disconnect(watch);

    // Without this, a run that wrote nothing would pass the next check with zero idle lines.
    QVERIFY(linesSeen > 10);
    QCOMPARE(linesSeenIdle, 0);
    QVERIFY(Form().ButtonAggiungi->isEnabled());
    QVERIFY(Form().ButtonElimina->isEnabled());
    QVERIFY(Form().ButtonCreaCampionato->isEnabled());
    QCOMPARE(Form().cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(Form().ListBoxSquadre->ItemIndex(), -1);
}

void CreateCommandTest::rosterEditsLeaveTheCalendarAlone() {
    DialogScript dialogs;
    MakeCalendar(dialogs, {"Roma", "Lazio", "Inter"});
    const QString calendar = Form().MemoCampionato->toPlainText();
    AddTeams(dialogs, {"Genoa"});
    // "Genoa" sorts first of the four teams, so index 0 is the one just added and deleting it
    // brings back the original three.
    Form().ListBoxSquadre->SetItemIndex(0);
    dialogs.AnswerMessageBox(platform::IDYES);
    Form().ButtonElimina->click();
    dialogs.AnswerMessageBox(platform::IDNO);
    Form().ButtonCreaCampionato->click();
    QCOMPARE(Teams(), (QStringList{"Inter", "Lazio", "Roma"}));
    QCOMPARE(Form().MemoCampionato->toPlainText(), calendar);
}

void CreateCommandTest::engineErrorIsShownAndTheWindowIsIdleAgain() {
    // Past the add command's limit the engine refuses the list (over 40
    // teams) with an error; filling the list directly is the only way there.
    DialogScript dialogs;
    // "Squadra 0" to "Squadra 40" are 41 different names, one above the limit.
    for (int i = 0; i < 41; ++i) {
        Form().ListBoxSquadre->Items().Add(QStringLiteral("Squadra %1").arg(i));
    }
    Form().MemoCampionato->setPlainText(QStringLiteral("calendario precedente"));
    dialogs.AnswerMessageBox(platform::IDYES);
    Form().ButtonCreaCampionato->click();

    // The question comes first, then the error. Its text is taken from the exception itself, so
    // the wording is not repeated here.
    QCOMPARE(dialogs.ShownBoxes(), (QList<BoxCall>{boxes::CreateQuestion(),
                                                   boxes::Error(QString::fromUtf8(TeamCountError(41).what()))}));
    QVERIFY(Form().ButtonAggiungi->isEnabled());
    QVERIFY(Form().ButtonElimina->isEnabled());
    QVERIFY(Form().ButtonCreaCampionato->isEnabled());
    // The count has to be refused before the memo is cleared or written; a partial calendar would
    // show here.
    QCOMPARE(Form().MemoCampionato->toPlainText(), QStringLiteral("calendario precedente"));
}

void CreateCommandTest::enterAtTheRealQuestionAnswersYes() {
    {
        // The script lives only in this block: the question below has to open as a real box,
        // worked by the driver.
        DialogScript dialogs;
        AddTeams(dialogs, {"Roma", "Lazio"});
    }
    Form().show();
    ModalDriver driver([](QWidget* box) { PressKey(box, Qt::Key_Return); });
    Form().ButtonCreaCampionato->click();
    QVERIFY(driver.Acted());
    QVERIFY(!driver.Unanswered());
    // An empty memo splits into one empty line, while a calendar has at least two, so a question
    // not answered Yes would fail here.
    QCOMPARE(CalendarLines().size(), EngineCalendar({"Lazio", "Roma"}).size());
}

}  // namespace sferandi::testing

QTEST_MAIN(sferandi::testing::CreateCommandTest)
#include "CreateCommandTest.moc"
