// "&Crea campionato": refusal, confirmation, the calendar it writes, the
// busy state during the run, and the window after an engine error.

#include <QPlainTextEdit>
#include <QTest>

#include <optional>

#include "CalendarReport.h"
#include "EngineCalendar.h"
#include "MainWindowFixture.h"
#include "ModalDriver.h"
#include "SysUtils.h"

using namespace sferandi;
using namespace sferandi::platform;
using sferandi::testing::DialogScript;
using sferandi::testing::EngineCalendar;
using sferandi::testing::MainWindowFixture;
using sferandi::testing::ModalDriver;
using sferandi::testing::PressKey;

class CreateCommandTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void refusedUnderTwoTeamsWithoutQuestion_data();
    void refusedUnderTwoTeamsWithoutQuestion();
    void onlyYesReplacesTheCalendar_data();
    void onlyYesReplacesTheCalendar();
    void calendarIsTheEnginesForTheListedOrder();
    void windowIsBusyDuringTheRunAndIdleAfter();
    void rosterEditsLeaveTheCalendarAlone();
    void engineErrorIsShownAndTheWindowIsIdleAgain();
    void enterAtTheRealQuestionAnswersYes();

private:
    std::optional<MainWindowFixture> window_;
};

namespace {

ui::TFormMain& Form() { return MainWindowFixture::Form(); }

QStringList CalendarLines() { return MainWindowFixture::CalendarLines(); }

// Adds the teams and makes a calendar, answering Yes.
void MakeCalendar(DialogScript& dialogs, const QStringList& teams) {
    MainWindowFixture::AddTeams(dialogs, teams);
    dialogs.AnswerMessageBox(IDYES);
    Form().ButtonCreaCampionato->click();
}

}  // namespace

void CreateCommandTest::init() { window_.emplace(); }

void CreateCommandTest::cleanup() { window_.reset(); }

void CreateCommandTest::refusedUnderTwoTeamsWithoutQuestion_data() {
    QTest::addColumn<QStringList>("teams");
    QTest::newRow("no team") << QStringList{};
    QTest::newRow("one team") << QStringList{"Roma"};
}

void CreateCommandTest::refusedUnderTwoTeamsWithoutQuestion() {
    QFETCH(QStringList, teams);
    DialogScript dialogs;
    MainWindowFixture::AddTeams(dialogs, teams);
    Form().MemoCampionato->setPlainText(QStringLiteral("calendario precedente"));
    Form().ButtonCreaCampionato->click();
    QCOMPARE(dialogs.MessageBoxes().size(), 1);
    const auto& refusal = dialogs.MessageBoxes()[0];
    QCOMPARE(refusal.text, QStringLiteral("Impossibile creare il campionato: sono necessarie almeno due squadre."));
    QCOMPARE(refusal.caption, QStringLiteral("Sferandi"));
    QCOMPARE(refusal.flags, MB_OK | MB_ICONWARNING);
    QCOMPARE(refusal.owner, &Form());
    QCOMPARE(Form().MemoCampionato->toPlainText(), QStringLiteral("calendario precedente"));
}

void CreateCommandTest::onlyYesReplacesTheCalendar_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("replaced");
    QTest::newRow("Yes") << IDYES << true;
    QTest::newRow("No") << IDNO << false;
    QTest::newRow("Cancel") << IDCANCEL << false;
}

void CreateCommandTest::onlyYesReplacesTheCalendar() {
    QFETCH(int, answer);
    QFETCH(bool, replaced);
    DialogScript dialogs;
    MainWindowFixture::AddTeams(dialogs, {"Roma", "Lazio"});
    Form().MemoCampionato->setPlainText(QStringLiteral("calendario precedente"));
    dialogs.AnswerMessageBox(answer);
    Form().ButtonCreaCampionato->click();
    QCOMPARE(dialogs.MessageBoxes().size(), 1);
    const auto& question = dialogs.MessageBoxes()[0];
    QCOMPARE(question.text, QStringLiteral("Creare il campionato?"));
    QCOMPARE(question.caption, QStringLiteral("Sferandi"));
    QCOMPARE(question.flags, MB_YESNOCANCEL | MB_ICONQUESTION | MB_DEFBUTTON1);
    QCOMPARE(question.owner, &Form());
    QCOMPARE(Form().MemoCampionato->toPlainText() != QStringLiteral("calendario precedente"), replaced);
}

void CreateCommandTest::calendarIsTheEnginesForTheListedOrder() {
    DialogScript dialogs;
    const QString before = DateTimeToStr(Now());
    MakeCalendar(dialogs, {"Udinese", "Torino", "<b>Roma</b>", "Napoli", "Città", "Bari", "atalanta"});
    const QString after = DateTimeToStr(Now());

    // '<' comes before every letter.
    QStringList expected = EngineCalendar(
        {"<b>Roma</b>", "atalanta", "Bari", "Città", "Napoli", "Torino", "Udinese"});
    QStringList shown = CalendarLines();
    QCOMPARE(shown.size(), expected.size());
    // The second line is the date and time of the run.
    QVERIFY2(shown[1] == before || shown[1] == after, qPrintable(shown[1]));
    shown[1] = expected[1];
    QCOMPARE(shown, expected);
}

void CreateCommandTest::windowIsBusyDuringTheRunAndIdleAfter() {
    DialogScript dialogs;
    MainWindowFixture::AddTeams(dialogs, {"Roma", "Lazio", "Inter"});
    Form().show();
    // Watched from inside the run: every line written changes the text.
    int linesSeen = 0;
    int linesSeenIdle = 0;
    const auto watch = connect(Form().MemoCampionato, &QPlainTextEdit::textChanged, [&] {
        ++linesSeen;
        const bool busy = !Form().ButtonAggiungi->isEnabled() && !Form().ButtonElimina->isEnabled() &&
                          !Form().ButtonCreaCampionato->isEnabled() &&
                          Form().cursor().shape() == Qt::WaitCursor;
        linesSeenIdle += busy ? 0 : 1;
    });
    dialogs.AnswerMessageBox(IDYES);
    Form().ButtonCreaCampionato->click();
    disconnect(watch);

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
    MainWindowFixture::AddTeams(dialogs, {"Genoa"});
    Form().ListBoxSquadre->SetItemIndex(0);
    dialogs.AnswerMessageBox(IDYES);
    Form().ButtonElimina->click();
    dialogs.AnswerMessageBox(IDNO);
    Form().ButtonCreaCampionato->click();
    QCOMPARE(MainWindowFixture::Teams(), (QStringList{"Inter", "Lazio", "Roma"}));
    QCOMPARE(Form().MemoCampionato->toPlainText(), calendar);
}

void CreateCommandTest::engineErrorIsShownAndTheWindowIsIdleAgain() {
    // Past the add command's limit the engine refuses the list (over 40
    // teams) with an error; filling the list directly is the only way there.
    DialogScript dialogs;
    for (int i = 0; i < 41; ++i) {
        Form().ListBoxSquadre->Items().Add(QStringLiteral("Squadra %1").arg(i));
    }
    Form().MemoCampionato->setPlainText(QStringLiteral("calendario precedente"));
    dialogs.AnswerMessageBox(IDYES);
    Form().ButtonCreaCampionato->click();

    QCOMPARE(dialogs.MessageBoxes().size(), 2);
    const auto& error = dialogs.MessageBoxes()[1];
    QCOMPARE(error.text, QString::fromUtf8(TeamCountError(41).what()));
    QCOMPARE(error.caption, QStringLiteral("Sferandi"));
    QCOMPARE(error.flags, MB_OK | MB_ICONSTOP);
    QVERIFY(Form().ButtonAggiungi->isEnabled());
    QVERIFY(Form().ButtonElimina->isEnabled());
    QVERIFY(Form().ButtonCreaCampionato->isEnabled());
    QCOMPARE(Form().MemoCampionato->toPlainText(), QStringLiteral("calendario precedente"));
}

void CreateCommandTest::enterAtTheRealQuestionAnswersYes() {
    {
        DialogScript dialogs;
        MainWindowFixture::AddTeams(dialogs, {"Roma", "Lazio"});
    }
    Form().show();
    ModalDriver driver([](QWidget* box) { PressKey(box, Qt::Key_Return); });
    Form().ButtonCreaCampionato->click();
    QVERIFY(driver.Acted());
    QVERIFY(!driver.Unanswered());
    QCOMPARE(CalendarLines().size(), EngineCalendar({"Lazio", "Roma"}).size());
}

QTEST_MAIN(CreateCommandTest)
#include "CreateCommandTest.moc"
