// Edits made through the season window's fields, each checked against the
// SeasonSpec they leave and against what the preview tabs then show.

#include <QStandardPaths>
#include <QUndoStack>
#include <QTest>
#include <functional>

#include "CalendarModel.h"
#include "ConstraintsModel.h"
#include "ConstraintsPage.h"
#include "GridModel.h"
#include "MainWindow.h"
#include "PreviewPane.h"
#include "SeasonDocument.h"
#include "SettingsPage.h"
#include "SummaryModel.h"
#include "TeamSeasonModel.h"
#include "TeamEdits.h"
#include "TeamOperations.h"
#include "TeamsModel.h"
#include "TeamsPage.h"
#include "WindowFixture.h"

using namespace sferandi;
using namespace sferandi::stagione;
using Edit = std::function<void(MainWindow&)>;
using Kind = season::SeasonConstraint::Kind;

// The tables below carry an Edit and a whole SeasonSpec in their cells. QTest stores cells through
// Qt's meta-type system, and these macros must stand at global scope, outside the namespaces.
Q_DECLARE_METATYPE(Edit)
Q_DECLARE_METATYPE(season::SeasonSpec)

namespace {

// Tests refer to these by position: 0 Ancona, 1 Bari, 2 Como, 3 Dervio. FourTeams() must list the
// same names in the same order, as it is what typing them should leave.
const QStringList kTeams = {"Ancona", "Bari", "Como", "Dervio"};

// Starts from the document's own empty request, so a field that an edit leaves alone is expected
// at its default. The rows of edits_data() copy this and change only what their edit should
// change.
season::SeasonSpec FourTeams() {
    season::SeasonSpec asked = SeasonDocument::nothingAsked();
    asked.teams = {"Ancona", "Bari", "Como", "Dervio"};
    return asked;
}

// Setting the index from code emits currentIndexChanged() but not activated(), which Qt keeps for
// the user's choices.
void SetIndex(QComboBox* combo, int index) { combo->setCurrentIndex(index); }

// Dates from 10/01/2027, with a kick-off at 15:30.
void SetKickOff(MainWindow& w) {
    auto& ui = w.settingsPage()->ui();
    ui.datesGroup->setChecked(true);
    ui.startEdit->setDate(QDate(2027, 1, 10));
    // The time goes in while the kick-off group is still unticked, so the request must end up with
    // 15:30 and not just with whatever the group held before.
    ui.kickOffEdit->setTime(QTime(15, 30));
    ui.kickOffGroup->setChecked(true);
}

// Dates from 10/01/2027; Como away on 24/01/2027, typed in a new row.
void AwayOnTheTwentyFourth(MainWindow& w) {
    w.settingsPage()->ui().datesGroup->setChecked(true);
    w.settingsPage()->ui().startEdit->setDate(QDate(2027, 1, 10));
    // The kind is chosen before the row is added, because nothing later in this edit sets it: the
    // new row has to take it from the combo.
    w.constraintsPage()->ui().kindCombo->setCurrentIndex(1);  // In trasferta
    w.constraintsPage()->addConstraint();
    auto* model = w.constraintsPage()->model();
    // The team is given by its position, so 2 is Como. The value is text in day/month/year order,
    // which the model has to read as a date rather than as a matchday number.
    model->setData(model->index(0, ConstraintsModel::kTeam), 2);
    model->setData(model->index(0, ConstraintsModel::kValue), "24/01/2027");
}

}  // namespace

// QTest runs the private slots and pairs each test with the slot of the same name ending in _data,
// calling the test once per row. Each test builds its own MainWindow, so documents and undo stacks
// are not shared between rows.
class EditsTest : public QObject {
    Q_OBJECT

private slots:
    // Sends QStandardPaths to test folders, away from the user's own settings and data. It has to
    // run before the first window is built, and initTestCase() is the slot QTest calls first.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void edits_data();
    void edits();
    void refusedNamesAreExplainedByTheField_data();
    void refusedNamesAreExplainedByTheField();
    void removingATeamAsksWhatGoesWithIt_data();
    void removingATeamAsksWhatGoesWithIt();
    void aWinterBreakIsSkippedAndRemovedAtOnce();
    void datePickersOpenOnTheSeasonsMonths();
    void theReturnLegStartsFromItsDate();
    void aSeasonPastTheSummerIsWarnedOf_data();
    void aSeasonPastTheSummerIsWarnedOf();
};

// Each row pairs an edit with the complete request it should leave, then with what the calendar
// should show. Four teams meeting once give 4 x 3 / 2 = 6 matches, two on each of 3 matchdays.
void EditsTest::edits_data() {
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<season::SeasonSpec>("expected");
    // What the "Calendario" tab shows: rows, and row 0's date; the last
    // matchday's number, with its leg in a season of two.
    QTest::addColumn<int>("calendarRows");
    // Stays empty for a season without a start date, since its matchdays have no days to show.
    QTest::addColumn<QString>("firstDate");
    QTest::addColumn<QString>("lastMatchday");

    // The edit does nothing, so this row checks the typing of the teams alone and gives the others
    // their baseline.
    QTest::newRow("four typed teams, Berger, one leg")
        << Edit([](MainWindow&) {}) << FourTeams() << 6 << QString() << "3";

    season::SeasonSpec renamed = FourTeams();
    renamed.teams[1] = "Bergamo";
    QTest::newRow("rename in place, trimmed")
        << Edit([](MainWindow& w) {
               auto* model = w.teamsPage()->ui().teamList->model();
               // The spaces around the name are part of the test: the request must hold "Bergamo"
               // without them.
               model->setData(model->index(1, 0), QStringLiteral("  Bergamo "));
           })
        << renamed << 6 << QString() << "3";

    season::SeasonSpec moved = FourTeams();
    moved.teams = {"Bari", "Ancona", "Como", "Dervio"};
    // Constraints refer to a team by its position, so swapping the first two names must also turn
    // team 0 into team 1. Otherwise the home day would silently pass to Bari.
    moved.constraints = {{Kind::kHome, 1, 1, std::nullopt}};  // Ancona, now second
    QTest::newRow("move down: the constraint follows its team")
        << Edit([](MainWindow& w) {
               test::AddConstraint(w, {Kind::kHome, 0, 1, std::nullopt});
               // The buttons act on the list's current row, so it is chosen before the click.
               w.teamsPage()->ui().teamList->setCurrentIndex(
                   w.teamsPage()->ui().teamList->model()->index(0, 0));
               w.teamsPage()->ui().downButton->click();
           })
        << moved << 6 << QString() << "3";

    season::SeasonSpec removed = FourTeams();
    // Three teams play 3 x 2 / 2 = 3 matches, one per matchday while one team rests. That is why
    // the calendar falls to 3 rows but still ends on matchday 3.
    removed.teams = {"Ancona", "Como", "Dervio"};
    QTest::newRow("remove: its shared ground goes with it")
        << Edit([](MainWindow& w) {
               test::AddConstraint(w, {Kind::kSharedGround, 0, 1, std::nullopt});
               w.teamsPage()->ui().teamList->setCurrentIndex(
                   w.teamsPage()->ui().teamList->model()->index(1, 0));
               QString question;
               // The answer is arranged before the click because the question is asked and
               // answered during it: the next line already reads the text shown.
               test::AnswerNextMessage(QStringLiteral("Rimuovi"), &question);
               w.teamsPage()->ui().removeButton->click();
               QCOMPARE(question, QStringLiteral(
                                      "Rimuovere Bari? Con la squadra va anche 1 vincolo."));
           })
        << removed << 3 << QString() << "3";

    season::SeasonSpec mirrored = FourTeams();
    // The second leg doubles both figures, to 12 rows and 6 matchdays. With two legs the last
    // matchday also names its own.
    mirrored.returnLeg = ReturnLeg::kMirrored;
    QTest::newRow("return leg mirrored")
        << Edit([](MainWindow& w) { SetIndex(w.settingsPage()->ui().legsCombo, 1); })
        << mirrored << 12 << QString() << "6 (ritorno)";

    season::SeasonSpec dated = FourTeams();
    dated.start = QDate(2027, 1, 10);
    // 17 January is the Sunday a week after the start, so it would have been the second matchday.
    // The first date shown stays 10 January.
    dated.skipped = {QDate(2027, 1, 17)};
    QTest::newRow("start date and one skipped date")
        << Edit([](MainWindow& w) {
               auto& ui = w.settingsPage()->ui();
               ui.datesGroup->setChecked(true);
               ui.startEdit->setDate(QDate(2027, 1, 10));
               ui.skipDateEdit->setDate(QDate(2027, 1, 17));
               ui.addSkipButton->click();
           })
        << dated << 6 << "dom 10/01/2027" << "3";

    season::SeasonSpec kickOff = dated;
    kickOff.skipped.clear();
    kickOff.kickOff = QTime(15, 30);
    // The edit never touches the zone. Once a kick-off is asked for, the request must name one,
    // and this is the one the page starts with.
    kickOff.zone = "Europe/Rome";
    QTest::newRow("kick-off time takes the default zone")
        << Edit(SetKickOff) << kickOff << 6 << "dom 10/01/2027 15:30" << "3";

    season::SeasonSpec newYork = kickOff;
    newYork.zone = "America/New_York";
    QTest::newRow("zone picked from the list the page fills when first shown")
        << Edit([](MainWindow& w) {
               // The kick-off is set before the page has been shown, when the zone's list is not
               // filled yet. This way the row also checks that a zone already in the request
               // survives the filling.
               SetKickOff(w);
               auto& ui = w.settingsPage()->ui();
               QCOMPARE(ui.zoneCombo->currentText(), QStringLiteral("Europe/Rome"));
               w.show();
               w.ui().editorTabs->setCurrentIndex(1);  // Stagione
               // A page is visible only when its window is shown and its tab is the current one.
               // QTRY_VERIFY runs the event loop until then, instead of checking once.
               QTRY_VERIFY(w.settingsPage()->isVisible());
               // Filling the list leaves the zone shown as it was.
               QCOMPARE(ui.zoneCombo->currentText(), QStringLiteral("Europe/Rome"));
               const int index = ui.zoneCombo->findText(QStringLiteral("America/New_York"));
               // findText() gives -1 when the text is missing, and setting that index would clear
               // the choice.
               QVERIFY(index >= 0);
               ui.zoneCombo->setCurrentIndex(index);
               // Return follows as the user's confirmation, since setCurrentIndex() alone does not
               // emit activated().
               QTest::keyClick(ui.zoneCombo, Qt::Key_Return);
           })
        << newYork << 6 << "dom 10/01/2027 15:30" << "3";

    season::SeasonSpec seeded = FourTeams();
    // Typing a seed is enough to ask for the draw: no other control is touched. The number of
    // matches stays the same, as a draw only changes who takes which place.
    seeded.draw = true;
    seeded.seed = 12345;
    QTest::newRow("typed seed draws")
        << Edit([](MainWindow& w) { QTest::keyClicks(w.settingsPage()->ui().seedEdit, "12345"); })
        << seeded << 6 << QString() << "3";

    season::SeasonSpec classic = FourTeams();
    classic.method = Method::kClassic;
    QTest::newRow("classic drops the draw and the constraints")
        << Edit([](MainWindow& w) {
               // The seed and the constraint come first and the method last, so the change of
               // method has something to drop. The expected request holds neither.
               QTest::keyClicks(w.settingsPage()->ui().seedEdit, "7");
               test::AddConstraint(w, {Kind::kNumber, 0, 1, std::nullopt});
               SetIndex(w.settingsPage()->ui().methodCombo, 1);
           })
        << classic << 6 << QString() << "3";

    season::SeasonSpec byDate = dated;
    byDate.skipped.clear();
    // The constraint holds its matchday as a date, with 0 in the place of the number. With weekly
    // matchdays from 10 January, the 24th is the third.
    byDate.constraints = {{Kind::kAway, 2, 0, QDate(2027, 1, 24)}};
    QTest::newRow("away on a matchday given by date")
        << Edit(AwayOnTheTwentyFourth) << byDate << 6 << "dom 10/01/2027" << "3";

    season::SeasonSpec kindChanged = byDate;
    // Only the kind differs from the row before. The team and the date must come through the
    // change untouched.
    kindChanged.constraints.front().kind = Kind::kHome;
    QTest::newRow("a day away made a day at home keeps its date")
        << Edit([](MainWindow& w) {
               AwayOnTheTwentyFourth(w);
               auto* model = w.constraintsPage()->model();
               model->setData(model->index(0, ConstraintsModel::kKind), 2);  // In casa
           })
        << kindChanged << 6 << "dom 10/01/2027" << "3";
}

// First compares the request, which the edits change at once, then waits for the preview and
// compares each tab with the season computed from it. When the first comparison fails, the test
// stops before the tabs.
void EditsTest::edits() {
    QFETCH(Edit, edit);
    QFETCH(season::SeasonSpec, expected);
    QFETCH(int, calendarRows);
    QFETCH(QString, firstDate);
    QFETCH(QString, lastMatchday);

    MainWindow window;
    test::TypeTeams(window, kTeams);
    edit(window);
    QCOMPARE(test::RequestOf(window.document()->asked()), expected);

    QVERIFY(test::WaitForPreview(window));
    // A reference to the pane's own pointer: the rest of the test makes no edits, so it goes on
    // naming the same preview.
    const PreviewPtr& preview = window.previewPane()->preview();
    // Without a season the preview holds a problem instead, and its text is printed as the reason
    // for the failure.
    QVERIFY2(preview->season, qPrintable(preview->problem));
    const season::Season& season = *preview->season;
    auto& calendar = *window.previewPane()->calendarModel();
    QCOMPARE(calendar.rowCount(), calendarRows);
    // The column is asked of placeOf() rather than taken from the enum's value, here and in the
    // calendar checks below.
    QCOMPARE(test::Cell(calendar, 0, calendar.placeOf(CalendarModel::kDate)), firstDate);
    // The matchday and its leg are written on each matchday's first row.
    const int lastMatchdayRow = calendarRows - static_cast<int>(season.matchdays.back().matches.size());
    // The last matchday's first row is the total less its matches: 6 - 2 = 4 for four teams in one
    // leg, 3 - 1 = 2 for three.
    QCOMPARE(test::Cell(calendar, lastMatchdayRow, calendar.placeOf(CalendarModel::kMatchday)), lastMatchday);
    // Every match of the season, in order, home side first.
    int row = 0;
    // The row counter runs on across matchdays without restarting, so a match missing, repeated or
    // out of order shifts the names after it and fails the comparison.
    for (const auto& matchday : season.matchdays) {
        for (const season::Fixture& match : matchday.matches) {
            const MatchSides& sides = match.sides;
            QCOMPARE(test::Cell(calendar, row, calendar.placeOf(CalendarModel::kHome)),
                     QString::fromStdString(season.Name(sides.home)));
            QCOMPARE(test::Cell(calendar, row, calendar.placeOf(CalendarModel::kAway)),
                     QString::fromStdString(season.Name(sides.away)));
            ++row;
        }
    }
    // The grid: a row per team, a column per matchday, a letter in each.
    auto& grid = *window.previewPane()->gridModel();
    QCOMPARE(grid.rowCount(), static_cast<int>(expected.teams.size()));
    QCOMPARE(grid.columnCount(), static_cast<int>(season.matchdays.size()));
    // The summary's total row: every match is once at home, once away.
    auto& summary = *window.previewPane()->summaryModel();
    const int totalRow = summary.rowCount() - 1;
    QCOMPARE(summary.headerData(totalRow, Qt::Vertical, Qt::DisplayRole).toString(), "Totale");
    // The column adds up the home matches of all teams. As each match has one home side, the sum
    // equals the calendar's rows, and the same holds for the away column.
    QCOMPARE(test::Cell(summary, totalRow, SummaryModel::kHome).toInt(), calendarRows);
    QCOMPARE(test::Cell(summary, totalRow, SummaryModel::kAway).toInt(), calendarRows);
    // The team tab: one row per matchday for the first team.
    QCOMPARE(window.previewPane()->teamModel()->rowCount(),
             static_cast<int>(season.matchdays.size()));
}

void EditsTest::refusedNamesAreExplainedByTheField_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("reason");
    // Three spaces rather than an empty field: a name that trims down to nothing counts as blank.
    QTest::newRow("blank") << "   " << "Il nome è vuoto.";
    QTest::newRow("control character") << QStringLiteral("Ba\u0007ri")
                                       << "Il nome contiene un carattere di controllo.";
    // One character past the limit of 255 named in the message.
    QTest::newRow("too long") << QString(256, u'x') << "Il nome supera i 255 caratteri ammessi.";
    // U+2028 is Unicode's line separator. It breaks a line without being a newline character, so
    // looking for "\n" alone would miss it.
    QTest::newRow("line break") << QStringLiteral("Ba\u2028ri") << "Il nome contiene un a capo.";
}

// Puts the same name through both ways in, the field for new teams and the renaming in place, and
// expects the same sentence from each with the request unchanged.
void EditsTest::refusedNamesAreExplainedByTheField() {
    QFETCH(QString, typed);
    QFETCH(QString, reason);
    MainWindow window;
    test::TypeTeams(window, kTeams);
    TeamsPage& page = *window.teamsPage();
    page.ui().nameEdit->setText(typed);
    page.addTypedName();
    QCOMPARE(page.refusal(), reason);
    // isHidden() tells whether the label itself was hidden. The window is never shown here, so
    // isVisible() would be false in any case.
    QVERIFY(!page.ui().refusalLabel->isHidden());
    QCOMPARE(window.document()->asked().teams.size(), std::size_t{4});
    // The same rule when renaming in place: the old name stays.
    auto* model = page.ui().teamList->model();
    // A refused rename must also report false to the view, the model's way of saying that nothing
    // was stored.
    QVERIFY(!model->setData(model->index(0, 0), typed));
    QCOMPARE(window.document()->asked().teams[0], std::string("Ancona"));
    QCOMPARE(page.refusal(), reason);
    // The reason belongs beside the field, so no message box may be open.
    QVERIFY(QApplication::activeModalWidget() == nullptr);
}

// Writes a main() with a QApplication, which the widgets need. The slots defined after it are
// still run, as the class declaration above already names them.
QTEST_MAIN(EditsTest)
#include "EditsTest.moc"

void EditsTest::removingATeamAsksWhatGoesWithIt_data() {
    QTest::addColumn<season::SeasonSpec>("asked");
    QTest::addColumn<QString>("answer");
    // Empty when no question is expected, which also tells the test not to prepare an answer.
    QTest::addColumn<QString>("question");
    QTest::addColumn<bool>("removed");
    season::SeasonSpec bare = FourTeams();
    bare.method = Method::kBerger;
    QTest::newRow("nothing goes: no question") << bare << "" << "" << true;
    season::SeasonSpec belongings = bare;
    belongings.start = QDate(2027, 10, 24);
    // Bari is team 1. It shares the ground in the first constraint and is the home team in the
    // second. In the third the team is 2 and the 1 is a number, so the question must count 2
    // constraints, not 3.
    belongings.constraints = {{Kind::kSharedGround, 0, 1, std::nullopt},
                              {Kind::kHome, 1, 2, std::nullopt},
                              {Kind::kNumber, 2, 1, std::nullopt}};
    belongings.grounds = {{1, "Campo di Bari"}};
    belongings.homeKickOffs = {{1, {season::HomeDay::Kind::kWeekday, 6}, QTime(15, 0)}};
    const QString allOfThem = QStringLiteral(
        "Rimuovere Bari? Con la squadra vanno anche 2 vincoli, il suo campo e il suo orario di "
        "casa.");
    QTest::newRow("constraints, ground, kick-off: kept on Annulla")
        << belongings << "" << allOfThem << false;
    QTest::newRow("constraints, ground, kick-off: gone on Rimuovi")
        << belongings << "Rimuovi" << allOfThem << true;
}

void EditsTest::removingATeamAsksWhatGoesWithIt() {
    QFETCH(season::SeasonSpec, asked);
    QFETCH(QString, answer);
    QFETCH(QString, question);
    QFETCH(bool, removed);
    MainWindow window;
    window.document()->reset(asked, QString());
    QListView* list = window.teamsPage()->ui().teamList;
    list->setCurrentIndex(list->model()->index(1, 0));
    // This text differs from the expected question, so if no message appears the comparison below
    // fails.
    QString shown = QStringLiteral("(nessuna domanda)");
    if (!question.isEmpty()) {
        test::AnswerNextMessage(answer, &shown);
    }
    window.teamsPage()->ui().removeButton->click();
    if (!question.isEmpty()) {
        QCOMPARE(shown, question);
    }
    season::SeasonSpec after = asked;
    if (removed) {
        // The expected request comes from the same function that defines a removal, constraints
        // and positions included. On Annulla nothing is applied, so the whole request must be as
        // it was.
        season::RemoveTeam(after, 1);
    }
    QCOMPARE(window.document()->asked(), after);
}

void EditsTest::aWinterBreakIsSkippedAndRemovedAtOnce() {
    MainWindow window;
    test::TypeTeams(window, kTeams);
    auto& ui = window.settingsPage()->ui();
    ui.datesGroup->setChecked(true);
    ui.startEdit->setDate(QDate(2027, 1, 10));
    ui.pauseFromEdit->setDate(QDate(2027, 1, 15));
    ui.pauseToEdit->setDate(QDate(2027, 1, 25));
    // Counted after the dates are set, since those edits may add steps of their own. The break
    // must then add exactly one, so that a single undo takes back all its days.
    const int steps = window.document()->undoStack()->count();
    ui.addPauseButton->click();
    QCOMPARE(window.document()->undoStack()->count(), steps + 1);
    // Both ends belong to the break: from 15 to 25 January there are 11 days. The request holds
    // each of them, while the list shows them as one line.
    QCOMPARE(window.document()->asked().skipped.size(), std::size_t{11});
    QCOMPARE(ui.skippedList->count(), 1);
    QCOMPARE(ui.skippedList->item(0)->text(), QStringLiteral("dal 15/01/2027 al 25/01/2027"));
    // The matchdays of 17 and 24 January move past the break.
    QVERIFY(test::WaitForPreview(window));
    const season::SeasonDates& dates = *window.previewPane()->preview()->season->dates;
    // Weekly from 10 January, the 17th and the 24th fall in the break, so the second matchday goes
    // to the 31st and the third follows a week later.
    QCOMPARE(dates.matchdays, (std::vector<QDate>{QDate(2027, 1, 10), QDate(2027, 1, 31),
                                                 QDate(2027, 2, 7)}));
    ui.skippedList->setCurrentRow(0);
    // The one line stands for 11 dates, and removing it must remove them all.
    ui.removeSkipButton->click();
    QVERIFY(window.document()->asked().skipped.empty());
}

void EditsTest::datePickersOpenOnTheSeasonsMonths() {
    MainWindow window;
    test::TypeTeams(window, kTeams);
    auto& ui = window.settingsPage()->ui();
    ui.datesGroup->setChecked(true);
    // Only the start is set; the three fields for skipped days must follow it, so that nobody has
    // to page through years to reach the season.
    ui.startEdit->setDate(QDate(2030, 9, 1));
    for (const QDateEdit* field : {ui.skipDateEdit, ui.pauseFromEdit, ui.pauseToEdit}) {
        QCOMPARE(field->date(), QDate(2030, 9, 1));
    }
}

void EditsTest::aSeasonPastTheSummerIsWarnedOf_data() {
    QTest::addColumn<int>("teams");
    QTest::addColumn<QString>("warning");
    // Four clubs with both legs play 6 matchdays. Weekly from 5 September 2027, the last is on 10
    // October, well before the next summer ends, so there is no warning.
    QTest::newRow("four clubs: over by October") << 4 << QString();
    // Forty clubs with both legs play 2 x 39 = 78 matchdays. The last comes 77 weeks, or 539 days,
    // after 5 September 2027: 25 February 2029.
    QTest::newRow("forty clubs with both legs, weekly")
        << 40
        << "Attenzione: l'ultima giornata cade il 25/02/2029, dopo l'estate che segue l'inizio. "
           "Riducete la cadenza o le date saltate, o togliete il ritorno.";
}

void EditsTest::aSeasonPastTheSummerIsWarnedOf() {
    QFETCH(int, teams);
    QFETCH(QString, warning);
    season::SeasonSpec asked = SeasonDocument::nothingAsked();
    for (int team = 1; team <= teams; ++team) {
        asked.teams.push_back("Club " + std::to_string(team));
    }
    asked.returnLeg = ReturnLeg::kMirrored;
    asked.start = QDate(2027, 9, 5);
    MainWindow window;
    window.document()->reset(asked, QString());
    // The label is read right after the reset, without waiting for the preview. A null QString
    // equals an empty one, so the first row expects a label with no text.
    QCOMPARE(window.settingsPage()->ui().summerLabel->text(), warning);
}

void EditsTest::theReturnLegStartsFromItsDate() {
    MainWindow window;
    test::TypeTeams(window, kTeams);
    auto& ui = window.settingsPage()->ui();
    QVERIFY(!ui.returnFromCheck->isEnabled());  // one leg: no return to start
    ui.legsCombo->setCurrentIndex(1);
    ui.datesGroup->setChecked(true);
    ui.startEdit->setDate(QDate(2027, 1, 10));
    // The return's date needs both a second leg and dates, so the box is enabled only after the
    // two edits above.
    QVERIFY(ui.returnFromCheck->isEnabled());
    // 3 March 2027 is a Wednesday, chosen to show that the date is the earliest day allowed and
    // not itself a matchday.
    ui.returnFromEdit->setDate(QDate(2027, 3, 3));
    ui.returnFromCheck->setChecked(true);
    QCOMPARE(window.document()->asked().returnFrom, std::optional<QDate>(QDate(2027, 3, 3)));
    QVERIFY(test::WaitForPreview(window));
    // The first leg fills rows 0 to 5, with 3 matchdays of 2 matches, so row 6 opens the return.
    // Without its own date it would have followed on 31 January.
    const auto& calendar = *window.previewPane()->calendarModel();
    // Matchday 4, the return's first, on the Sunday from 3 March on.
    QCOMPARE(test::Cell(calendar, 6, calendar.placeOf(CalendarModel::kDate)),
             QStringLiteral("dom 07/03/2027"));
    // Back to one leg: the return's date goes with the return.
    ui.legsCombo->setCurrentIndex(0);
    QCOMPARE(window.document()->asked().returnFrom, std::nullopt);
    QVERIFY(!ui.returnFromCheck->isChecked());
}
