// The changes of a published calendar asked from the preview: each entry of
// a match's menu (Rinvia, Sposta, Inverti campo, Cambia campo, Rinvia
// giornata, Ritira) through its dialog, recorded as one undoable step and
// shown by the next preview; a change the library refuses shows its
// sentence and leaves the season as it was.

#include <QAction>
#include <QApplication>
#include <QMap>
#include <QMenu>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QUndoStack>
#include <functional>
#include <memory>
#include <variant>

#include "ApplyChanges.h"
#include "ChangeChecks.h"
#include "ChangeDialog.h"
#include "CalendarModel.h"
#include "GridModel.h"
#include "MainWindow.h"
#include "MatchMenu.h"
#include "PreviewPane.h"
#include "PublicationActions.h"
#include "SeasonDocument.h"
#include "TeamSeasonModel.h"
#include "ToRecoverModel.h"
#include "WindowFixture.h"

using namespace sferandi;
using namespace sferandi::stagione;
using season::FixtureState;

// Where the menu is asked: a tab of the preview and a cell of its table.
enum class Tab { kCalendar, kGrid, kTeam };
using Fill = std::function<void(ChangeDialog&)>;
// Whether the season after the change shows it, for the club and matchday
// the menu was asked on.
using Shows = std::function<bool(const season::Season& after, const MatchPlace& place)>;
// The three declarations let QTest keep these types in the columns of its table and QFETCH take
// them out again; they have to stay at global scope, outside the unnamed namespace below.
Q_DECLARE_METATYPE(Tab)
Q_DECLARE_METATYPE(Fill)
Q_DECLARE_METATYPE(Shows)

class MatchChangesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void changeFromTheMenu_data();
    void changeFromTheMenu();
    void menuKeyAsksAtTheCurrentCell();
    void aCalendarWithoutDatesAsksForNoDay();
};

namespace {

// Four clubs on Sundays from 5 September 2027 at 15:00: matchdays 1 to 3 on
// the 5th, 12th and 19th.
season::SeasonSpec FourClubs() {
    season::SeasonSpec asked = SeasonDocument::nothingAsked();
    asked.teams = {"Ancona", "Bari", "Como", "Dolo"};
    asked.start = QDate(2027, 9, 5);
    asked.kickOff = QTime(15, 0);
    asked.zone = "Europe/Rome";
    return asked;
}

// Finds the match under a cell as the preview's own models see it, so the rows of the table can
// point at what the user would click. Tabella and Squadra take the column as it is shown.
MatchPlace PlaceAt(MainWindow& window, Tab tab, int row, int column) {
    PreviewPane& pane = *window.previewPane();
    switch (tab) {
        case Tab::kCalendar:
            // `column` names the column, wherever it is shown.
            return pane.calendarModel()->matchAt(pane.calendarModel()->index(
                row, pane.calendarModel()->placeOf(CalendarModel::Column(column))));
        case Tab::kGrid:
            return pane.gridModel()->matchAt(pane.gridModel()->index(row, column));
        case Tab::kTeam:
            return pane.teamModel()->matchAt(pane.teamModel()->index(row, column));
    }
    return {};
}

// Looks up the match that the club plays on that matchday, first its key and then the fixture.
// Null when the club has none there, which most checks below take as "not shown".
const season::Fixture* MatchOf(const season::Season& season, const MatchPlace& place) {
    const auto key = season::FindFixture(season, place.matchday, place.club);
    return std::holds_alternative<season::FixtureKey>(key)
               ? season::FindByKey(season, std::get<season::FixtureKey>(key))
               : nullptr;
}

// Leaves the dialog as it opens, for entries that need no field filled in.
void Nothing(ChangeDialog&) {}

// A menu entry as shown, without the mark of its key.
QString Shown(const QAction& action) { return action.iconText(); }

// The answer runs long after the row was built, so date and time are captured by value.
Fill MoveTo(QDate date, std::optional<QTime> time = std::nullopt) {
    return [date, time](ChangeDialog& dialog) {
        dialog.ui().dateCheck->setChecked(true);
        dialog.ui().dateEdit->setDate(date);
        // Set either way, so the result does not depend on how the dialog opens: without a time
        // the box is cleared and the match keeps its kick-off.
        dialog.ui().timeCheck->setChecked(time.has_value());
        if (time) {
            dialog.ui().timeEdit->setTime(*time);
        }
        dialog.ui().reasonEdit->setText(QStringLiteral("Campo impraticabile"));
    };
}

Fill Ground(const QString& ground) {
    return [ground](ChangeDialog& dialog) { dialog.ui().groundEdit->setText(ground); };
}

bool Postponed(const season::Season& after, const MatchPlace& place) {
    const season::Fixture* match = MatchOf(after, place);
    return match && match->state == FixtureState::kPostponed;
}

// True when each match of the matchday is in `state` and, if `date` is given, is played on it.
// Without a date only the state counts, as a postponed match may have no day.
bool WholeMatchdayOn(const season::Season& after, const MatchPlace& place, FixtureState state,
                     std::optional<QDate> date) {
    // Matchdays count from 1 and the vector from 0: matchday 3 is element 2.
    for (const season::Fixture& match : after.matchdays[std::size_t(place.matchday - 1)].matches) {
        // When() is read only if a date was asked for; a calendar without dates must therefore
        // pass none.
        if (match.state != state || (date && match.When()->date != *date)) {
            return false;
        }
    }
    return true;
}

}  // namespace

void MatchChangesTest::changeFromTheMenu_data() {
    QTest::addColumn<bool>("published");
    QTest::addColumn<Tab>("tab");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<Fill>("fill");
    // Empty when the change is recorded.
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<Shows>("shows");
    // Kept as int because the column of the table is one for all tabs; PlaceAt turns it back into
    // a CalendarModel::Column for Calendario.
    const int home = CalendarModel::kHome;
    const int away = CalendarModel::kAway;

    QTest::newRow("Rinvia, from Calendario") << true << Tab::kCalendar << 0 << home << "Rinvia"
        << Fill(Nothing) << QString() << Shows(Postponed);
    // Row 1 of Squadra is matchday 2, planned for Sunday the 12th at 15:00. The check wants the
    // new time, Wednesday the 15th at 20:30, and also the planned one, which the move must not
    // overwrite.
    QTest::newRow("Sposta to a Wednesday evening, from Squadra")
        << true << Tab::kTeam << 1 << 0 << "Sposta…"
        << MoveTo(QDate(2027, 9, 15), QTime(20, 30)) << QString()
        << Shows([](const season::Season& after, const MatchPlace& place) {
               const season::Fixture* match = MatchOf(after, place);
               return match && match->state == FixtureState::kMoved &&
                      match->When() == season::MatchTime{QDate(2027, 9, 15), QTime(20, 30)} &&
                      match->Original() == season::MatchTime{QDate(2027, 9, 12), QTime(15, 0)};
           });
    // Matchday 1 goes from the 5th to the 8th; with no time given, 15:00 has to survive.
    QTest::newRow("Sposta the date only keeps the time")
        << true << Tab::kCalendar << 0 << away << "Sposta…" << MoveTo(QDate(2027, 9, 8))
        << QString() << Shows([](const season::Season& after, const MatchPlace& place) {
               const season::Fixture* match = MatchOf(after, place);
               return match && match->When() == season::MatchTime{QDate(2027, 9, 8), QTime(15, 0)};
           });
    // Tabella has a club on each row and a matchday on each column, both from 0: cell 2, 2 is Como
    // on matchday 3.
    QTest::newRow("Inverti campo, from Tabella")
        << true << Tab::kGrid << 2 << 2 << "Inverti campo" << Fill(Nothing) << QString()
        << Shows([](const season::Season& after, const MatchPlace& place) {
               const season::Fixture* match = MatchOf(after, place);
               // The key keeps the sides as first drawn, while `sides` holds those now in force.
               // They are crossed after the inversion and agree again once it is undone.
               const season::FixtureKey key = season::KeyOf(after, *match);
               return match->sides.home == key.away && match->sides.away == key.home;
           });
    QTest::newRow("Cambia campo") << true << Tab::kCalendar << 1 << away << "Cambia campo…"
        << Ground(QStringLiteral("Stadio comunale")) << QString()
        << Shows([](const season::Season& after, const MatchPlace& place) {
               const season::Fixture* match = MatchOf(after, place);
               return match && match->Ground() == "Stadio comunale";
           });
    // Four clubs make two matches a matchday, so row 2 of Calendario opens matchday 2. No date is
    // ticked, and both matches become postponed.
    QTest::newRow("Rinvia giornata, to be fixed")
        << true << Tab::kCalendar << 2 << home << "Rinvia giornata 2…" << Fill(Nothing)
        << QString() << Shows([](const season::Season& after, const MatchPlace& place) {
               return WholeMatchdayOn(after, place, FixtureState::kPostponed, std::nullopt);
           });
    // Column 2 is matchday 3, planned for the 19th. With the 26th given its matches count as
    // moved, not postponed.
    QTest::newRow("Rinvia giornata, to a date")
        << true << Tab::kGrid << 0 << 2 << "Rinvia giornata 3…"
        << Fill([](ChangeDialog& dialog) {
               dialog.ui().dateCheck->setChecked(true);
               dialog.ui().dateEdit->setDate(QDate(2027, 9, 26));
           })
        << QString() << Shows([](const season::Season& after, const MatchPlace& place) {
               return WholeMatchdayOn(after, place, FixtureState::kMoved, QDate(2027, 9, 26));
           });
    // Cell 1, 1 is Bari on matchday 2. The withdrawal starts there: the match of matchday 1 stays
    // planned, those of 2 and 3 are cancelled.
    QTest::newRow("Ritira, from Tabella")
        << true << Tab::kGrid << 1 << 1 << "Ritira Bari…" << Fill(Nothing) << QString()
        << Shows([](const season::Season& after, const MatchPlace& place) {
               const season::Fixture* before = MatchOf(after, {1, place.club, true});
               const season::Fixture* from = MatchOf(after, place);
               const season::Fixture* last = MatchOf(after, {3, place.club, true});
               return before && before->state == FixtureState::kPlanned && from &&
                      from->state == FixtureState::kCancelled && last &&
                      last->state == FixtureState::kCancelled;
           });

    // The 1st comes before the season's start on the 5th. The refused rows carry a piece of the
    // sentence and an empty Shows, which is never called because the test returns first.
    QTest::newRow("refused: before the first matchday")
        << true << Tab::kCalendar << 0 << home << "Sposta…" << MoveTo(QDate(2027, 9, 1))
        << "prima della prima giornata" << Shows();
    // The 12th is the date of matchday 2, when the clubs of this match already play.
    QTest::newRow("refused: a club on two matches on one date")
        << true << Tab::kCalendar << 0 << home << "Sposta…" << MoveTo(QDate(2027, 9, 12))
        << "giocherebbe due partite il 2027-09-12" << Shows();
    // The escape ends at 01 because the "n" after it is not a hexadecimal digit.
    QTest::newRow("refused: a ground with a control character")
        << true << Tab::kCalendar << 0 << home << "Cambia campo…"
        << Ground(QStringLiteral("Campo\x01nuovo")) << "Il campo della partita" << Shows();
    // The one row with `published` false: the entry is still offered, and the refusal comes when
    // it is chosen.
    QTest::newRow("refused: a calendar not published")
        << false << Tab::kCalendar << 0 << home << "Rinvia" << Fill(Nothing)
        << "Il calendario non è ancora pubblicato" << Shows();
}

// Takes one row from the cell to the menu, its entry and the answer, then follows one of two ways:
// a refusal has to leave the season equal to `before`, while a recorded change has to show in the
// next preview and vanish with one undo.
void MatchChangesTest::changeFromTheMenu() {
    QFETCH(bool, published);
    QFETCH(Tab, tab);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, entry);
    QFETCH(Fill, fill);
    QFETCH(QString, refusal);
    QFETCH(Shows, shows);
    MainWindow window;
    window.document()->reset(FourClubs(), QString());
    QVERIFY(test::WaitForPreview(window));
    if (published) {
        window.publication()->publishAction()->trigger();
        // Publishing changes the season too, so the preview must catch up before the menu is asked
        // on it.
        QVERIFY(test::WaitForPreview(window));
    }
    // Taken after publishing, so that one undo leads back to the published season and not to the
    // draft.
    const season::SeasonSpec before = window.document()->asked();
    const MatchPlace place = PlaceAt(window, tab, row, column);
    // Matchday 0 means no match under the cell; a row pointing at the wrong place stops here.
    QVERIFY(place.matchday != 0);
    // The menu also has the window as parent. Declared after it, the menu is destroyed first and
    // takes itself off the parent's children, so it is not deleted twice.
    std::unique_ptr<QMenu> menu(
        window.matchMenu()->menuFor(window.previewPane()->preview(), place, &window));
    QAction* action = nullptr;
    for (QAction* each : menu->actions()) {
        action = Shown(*each) == entry ? each : action;
    }
    QVERIFY2(action != nullptr, qPrintable(entry));
    // Armed before the entry is triggered, since the dialog keeps trigger() from returning until
    // it is answered.
    test::AnswerNextChange(fill);
    QString message;
    if (!refusal.isEmpty()) {
        // Only a refused row expects a message box; `message` receives its text.
        test::AnswerNextMessage(QString(), &message);
    }
    action->trigger();
    if (!refusal.isEmpty()) {
        QVERIFY2(message.contains(refusal), qPrintable(message));
        QCOMPARE(window.document()->asked(), before);
        return;
    }
    // One entry gives one change, even when it touches a whole matchday or all the matches a club
    // has left.
    QCOMPARE(window.document()->asked().publication.changes.size(), std::size_t{1});
    QVERIFY(test::WaitForPreview(window));
    QVERIFY(shows(*window.previewPane()->preview()->season, place));
    window.document()->undoStack()->undo();
    QCOMPARE(window.document()->asked(), before);
    QVERIFY(test::WaitForPreview(window));
    // The same check must fail after the undo, which proves that the change made it true and not
    // the calendar as drawn.
    QVERIFY(!shows(*window.previewPane()->preview()->season, place));
}

void MatchChangesTest::menuKeyAsksAtTheCurrentCell() {
    MainWindow window;
    window.show();
    window.document()->reset(FourClubs(), QString());
    QVERIFY(test::WaitForPreview(window));
    PreviewPane& pane = *window.previewPane();
    pane.ui().previewTabs->setCurrentWidget(pane.ui().gridTab);
    QTableView& view = *pane.ui().gridView;
    view.setCurrentIndex(view.model()->index(2, 1));
    // Listens from before the key is sent, so that the request cannot be missed.
    QSignalSpy asked(&pane, &PreviewPane::matchMenuRequested);
    // The menu opens: what it offers, then closed.
    QStringList offered;
    auto* closer = new QTimer(&window);
    // An open popup may hold up sendEvent() below, so a timer reads the entries and closes it from
    // inside the menu's loop.
    connect(closer, &QTimer::timeout, closer, [closer, &offered] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            for (QAction* action : menu->actions()) {
                offered << Shown(*action);
            }
            closer->stop();
            menu->close();
        }
    });
    closer->start(10);
    // The reason is the keyboard and the position (-1, -1) lies on no cell, so only the current
    // cell can tell which match is meant.
    QContextMenuEvent key(QContextMenuEvent::Keyboard, QPoint(-1, -1), QPoint(-1, -1));
    // Sent to the viewport, the child widget where a table view gets its context menu events.
    QApplication::sendEvent(view.viewport(), &key);
    QCOMPARE(asked.count(), 1);
    const auto place = asked.front().front().value<MatchPlace>();
    // The current cell is row 2, column 1: the column gives matchday 2, counted from 1, and the
    // row club 2, counted from 0, which is Como.
    QCOMPARE(place.matchday, 2);
    QCOMPARE(place.club, 2);
    QVERIFY2(offered.contains(QStringLiteral("Rinvia")) &&
                 offered.contains(QStringLiteral("Rinvia giornata 2…")) &&
                 offered.contains(QStringLiteral("Ritira Como…")),
             qPrintable(offered.join(QLatin1Char('|'))));
}

// Without dates a match can be postponed, never moved: Sposta and the
// recovery's button are offered disabled, saying why, and Rinvia giornata
// asks for no date.
void MatchChangesTest::aCalendarWithoutDatesAsksForNoDay() {
    // Start, kick-off and zone go together, leaving a calendar of matchdays and pairings alone.
    season::SeasonSpec undated = FourClubs();
    undated.start.reset();
    undated.kickOff.reset();
    undated.zone.reset();
    MainWindow window;
    window.document()->reset(undated, QString());
    QVERIFY(test::WaitForPreview(window));
    window.publication()->publishAction()->trigger();
    QVERIFY(test::WaitForPreview(window));
    const MatchPlace place = PlaceAt(window, Tab::kCalendar, 0, CalendarModel::kHome);
    std::unique_ptr<QMenu> menu(
        window.matchMenu()->menuFor(window.previewPane()->preview(), place, &window));
    QMap<QString, QAction*> entries;
    for (QAction* each : menu->actions()) {
        entries.insert(Shown(*each), each);
    }
    // Checked first, as operator[] on the map would add a null action for an entry not offered.
    QVERIFY(entries.contains(QStringLiteral("Sposta…")));
    QVERIFY(!entries[QStringLiteral("Sposta…")]->isEnabled());
    QVERIFY2(entries[QStringLiteral("Sposta…")]->toolTip().contains(QStringLiteral("non ha date")),
             qPrintable(entries[QStringLiteral("Sposta…")]->toolTip()));
    QVERIFY(entries[QStringLiteral("Rinvia")]->isEnabled());

    // Starts as true, so the check below also fails if the dialog never opens.
    bool askedForADate = true;
    test::AnswerNextChange([&askedForADate](ChangeDialog& dialog) {
        // isVisibleTo() tells whether the box would show within the dialog, even if the dialog
        // itself is not on screen yet.
        askedForADate = dialog.ui().dateCheck->isVisibleTo(&dialog);
    });
    entries[QStringLiteral("Rinvia giornata 1…")]->trigger();
    QVERIFY(!askedForADate);
    QVERIFY(test::WaitForPreview(window));
    const season::Season& after = *window.previewPane()->preview()->season;
    QVERIFY(WholeMatchdayOn(after, place, FixtureState::kPostponed, std::nullopt));

    PreviewPane& pane = *window.previewPane();
    // The matches of matchday 1, just postponed, are now the ones to recover; the button sits in
    // the date cell of the first, and indexWidget() gives null if there is none.
    QWidget* recover = pane.ui().toRecoverView->indexWidget(
        pane.ui().toRecoverView->model()->index(0, ToRecoverModel::kDate));
    QVERIFY(recover != nullptr);
    QVERIFY(!recover->isEnabled());
    QVERIFY(recover->toolTip().contains(QStringLiteral("non ha date")));
}

QTEST_MAIN(MatchChangesTest)
#include "MatchChangesTest.moc"
