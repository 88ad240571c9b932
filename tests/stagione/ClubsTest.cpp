// The "Campi" page: each cell edit checked against the SeasonSpec it leaves
// and the table it shows, the values the season library refuses explained
// under the table with the season left as it was, undo and redo, and the
// preview's own day, time and ground of each match beside the text
// report's.

#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QScrollBar>
#include <QTest>
#include <QUndoStack>
#include <functional>

#include "CalendarModel.h"
#include "ClubsModel.h"
#include "ClubsPage.h"
#include "MainWindow.h"
#include "PreviewPane.h"
#include "SeasonDocument.h"
#include "SeasonFile.h"
#include "TeamSeasonModel.h"
#include "TeamsPage.h"
#include "WindowFixture.h"

using namespace sferandi;
using namespace sferandi::stagione;
using Edit = std::function<void(ClubsModel&)>;
using HomeDay = season::HomeDay;

// Edits the clubs' grounds, days and times through ClubsModel and checks what that leaves in the
// SeasonSpec, the undo stack, the message label and the preview's tables. Set and Then build Edit
// functions that travel as test data, which is why Edit and SeasonSpec are declared as metatypes;
// a slot runs them on a fresh window and compares the document. The later tests load whole
// seasons, wait for the preview and check texts, columns and widths. The calendar's columns come
// and go with the season's contents, so its cells are found through placeOf and not by fixed
// numbers.
Q_DECLARE_METATYPE(Edit)
Q_DECLARE_METATYPE(season::SeasonSpec)

namespace {

// Whether a preview table shows one of its model's columns: the model
// places it and the view does not hide it.
template <typename Model>
bool Shows(const QTableView& view, typename Model::Column column) {
    // The cast is unchecked: the view must already have a model, and it must be exactly a Model
    // with no proxy between.
    const int place = static_cast<const Model&>(*view.model()).placeOf(column);
    // placeOf gives -1 for a column the model leaves out, and the view is asked only about a real
    // position.
    return place >= 0 && !view.isColumnHidden(place);
}

// An offset of 0 from the matchday's date, which the table shows as "il giorno della giornata".
constexpr HomeDay kMatchdayDay{HomeDay::Kind::kOffset, 0};
// Days count from Monday as 1, so 6 is Saturday and 7 Sunday.
constexpr HomeDay Weekday(int day) { return {HomeDay::Kind::kWeekday, day}; }

// Four clubs from Sunday 24 October 2027, at 15:00 in Rome.
season::SeasonSpec Dated() {
    // With four clubs and one leg there are three matchdays; the second falls a week on, on 31
    // October, when summer time ends in Rome.
    season::SeasonSpec asked = SeasonDocument::nothingAsked();
    asked.teams = {"Ancona", "Bari", "Como", "Dervio"};
    asked.start = QDate(2027, 10, 24);
    asked.kickOff = QTime(15, 0);
    asked.zone = "Europe/Rome";
    return asked;
}

season::SeasonSpec Undated() {
    // Without start, kick-off and zone the clubs can still be given grounds, but no days or times.
    season::SeasonSpec asked = SeasonDocument::nothingAsked();
    asked.teams = {"Ancona", "Bari", "Como", "Dervio"};
    return asked;
}

Edit Set(int row, int column, QVariant value) {
    // Captured by value, because the function runs long after the data slot that built it has
    // returned. The result of setData is dropped; the tests judge by the document instead.
    return [=](ClubsModel& model) { model.setData(model.index(row, column), value); };
}

Edit Then(Edit first, Edit second) {
    // Both edits are copied in, so a Then can itself be handed to another Then, which gives
    // sequences of more than two.
    return [=](ClubsModel& model) {
        first(model);
        second(model);
    };
}

QString FixtureSeason(const QString& fixture, const QString& file) {
    // The macro has to be a string literal, since it is joined to the pattern at compile time.
    return QStringLiteral(SFERANDI_SEASON_FIXTURES "/%1/%2").arg(fixture, file);
}

// The fixture with six clubs' grounds and kick-offs across the end of
// summer time, opened and planned.
bool OpenGroundsSeason(MainWindow& window) {
    const auto read =
        season::ReadSeasonFile(FixtureSeason("campi-orari-ora-legale", "stagione.sferandi"));
    if (!std::holds_alternative<season::SeasonSpec>(read)) {
        // Gives false for a file that cannot be read, so that the caller's QVERIFY stops the test.
        return false;
    }
    window.document()->reset(std::get<season::SeasonSpec>(read), QString());
    return test::WaitForPreview(window);
}

}  // namespace

// The tests build their own MainWindow, so none depends on what another left behind. A slot ending
// in _data is run by Qt Test just before its namesake and supplies its rows.
class ClubsTest : public QObject {
    Q_OBJECT

private slots:
    // Comes before any window exists, so settings are looked up in Qt's test locations.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void edits_data();
    void edits();
    void refused_data();
    void refused();
    void withoutDatesTheDaysAreOff();
    void everyCellIsOneStep();
    void rowsFollowTheTeamList();
    void eachRowShowsItsClubInANarrowWindow();
    void wholeCalendarRowFitsALaptopScreen();
    void calendarLeavesOutWhatNoRowFills_data();
    void calendarLeavesOutWhatNoRowFills();
    void previewShowsEachMatchsTimeAndGroundAsTheReport();
    void teamTabShowsItsMatchesTimeAndGround();
    void aLongGroundIsCutToThePane();
    void seasonWithoutThemKeepsTheNarrowTables();
};

void ClubsTest::edits_data() {
    // The values of each row must follow in the order of these columns, and QFETCH must repeat
    // their exact names and types.
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<season::SeasonSpec>("expected");
    // Row 0 of the table as shown: ground, day, time.
    QTest::addColumn<QStringList>("firstRow");

    season::SeasonSpec ground = Dated();
    // A ground is a club's index with its text. The quotes and comma inside stay as typed; only
    // the outer spaces go.
    ground.grounds = {{0, "Stadio \"Del Conero\", via Shakespeare"}};
    QTest::newRow("ground typed is stored trimmed")
        << Set(0, ClubsModel::kGround, "  Stadio \"Del Conero\", via Shakespeare ") << ground
        << QStringList{"Stadio \"Del Conero\", via Shakespeare", "il giorno della giornata",
                       "15:00"};

    // Three spaces trim to nothing, and that removes the entry instead of storing an empty one:
    // the spec equals Dated() again.
    QTest::newRow("ground emptied is taken away")
        << Then(Set(0, ClubsModel::kGround, "Campo 1"), Set(0, ClubsModel::kGround, "   "))
        << Dated() << QStringList{"", "il giorno della giornata", "15:00"};

    season::SeasonSpec saturday = Dated();
    // A club's own kick-off holds a day and a time together, so choosing only the day copies in
    // the season's 15:00.
    saturday.homeKickOffs = {{0, Weekday(6), QTime(15, 0)}};
    QTest::newRow("a day takes the season's kick-off")
        << Set(0, ClubsModel::kDay, 6) << saturday
        << QStringList{"", "sabato", "15:00"};

    season::SeasonSpec ownTime = Dated();
    // The reverse case: with only a time typed, the day is stored as an offset of 0 and still
    // follows the matchday.
    ownTime.homeKickOffs = {{0, kMatchdayDay, QTime(12, 30)}};
    QTest::newRow("a time alone keeps the matchday's day")
        << Set(0, ClubsModel::kTime, "12:30") << ownTime
        << QStringList{"", "il giorno della giornata", "12:30"};

    season::SeasonSpec monday = Dated();
    // The time edit must keep the Monday set just before it, and the leading space in the typed
    // text is ignored.
    monday.homeKickOffs = {{0, Weekday(1), QTime(20, 45)}};
    QTest::newRow("day then time")
        << Then(Set(0, ClubsModel::kDay, 1), Set(0, ClubsModel::kTime, " 20:45"))
        << monday << QStringList{"", "lunedì", "20:45"};

    // Emptying the time drops the whole entry, the Sunday chosen a moment earlier included, so the
    // day cell goes back to the matchday's.
    QTest::newRow("time emptied gives the club back the season's day and time")
        << Then(Set(0, ClubsModel::kDay, 7), Set(0, ClubsModel::kTime, ""))
        << Dated() << QStringList{"", "il giorno della giornata", "15:00"};

    season::SeasonSpec ordered = Dated();
    ordered.grounds = {{1, "B"}, {3, "D"}};
    // The edits arrive for clubs 3, 1, 2 and 0, yet both lists are expected sorted by club.
    // Comparing them depends on order, so entries appended as they came would fail here.
    ordered.homeKickOffs = {{0, Weekday(6), QTime(15, 0)}, {2, kMatchdayDay, QTime(18, 0)}};
    QTest::newRow("clubs are kept in the team list's order")
        << Then(Then(Set(3, ClubsModel::kGround, "D"), Set(1, ClubsModel::kGround, "B")),
                Then(Set(2, ClubsModel::kTime, "18:00"), Set(0, ClubsModel::kDay, 6)))
        << ordered << QStringList{"", "sabato", "15:00"};
}

void ClubsTest::edits() {
    QFETCH(Edit, edit);
    QFETCH(season::SeasonSpec, expected);
    QFETCH(QStringList, firstRow);

    MainWindow window;
    window.document()->reset(Dated(), QString());
    ClubsModel& model = *window.clubsPage()->model();
    edit(model);
    // The whole spec is compared, so an edit that touched anything besides its own cell would show
    // up too.
    QCOMPARE(window.document()->asked(), expected);
    QCOMPARE(window.clubsPage()->ui().messageLabel->text(), QString());
    QCOMPARE(test::Cell(model, 0, ClubsModel::kTeam), QStringLiteral("Ancona"));
    // The extra parentheses keep the macro from splitting its arguments at the commas inside the
    // braces.
    QCOMPARE((QStringList{test::Cell(model, 0, ClubsModel::kGround),
                          test::Cell(model, 0, ClubsModel::kDay),
                          test::Cell(model, 0, ClubsModel::kTime)}),
             firstRow);
    QVERIFY(test::WaitForPreview(window));
    // A spec the document accepts must also be one the planner can turn into a season.
    QVERIFY(window.previewPane()->preview()->season);
}

void ClubsTest::refused_data() {
    QTest::addColumn<season::SeasonSpec>("before");
    QTest::addColumn<Edit>("edit");
    // Part of the sentence under the table.
    QTest::addColumn<QString>("reason");

    // One character over the limit: 256 against 255.
    QTest::newRow("ground too long")
        << Dated() << Set(1, ClubsModel::kGround, QString(256, 'x'))
        << "Il campo della squadra Bari supera i 255 caratteri ammessi.";
    // The hexadecimal escape ends at the bracket, so the text holds a single control character
    // followed by plain ones.
    QTest::newRow("ground with a control character")
        << Dated() << Set(1, ClubsModel::kGround, "Campo\x1b[2J")
        << "Il campo della squadra Bari contiene un carattere di controllo.";
    QTest::newRow("ground with a tab")
        << Dated() << Set(1, ClubsModel::kGround, "Campo\t2")
        << "contiene un carattere di controllo";
    QTest::newRow("time that is not one")
        << Dated() << Set(1, ClubsModel::kTime, "25:00") << "come 15:30";
    // A club's day and time are worked out from the matchdays' dates, so they are refused while
    // there are none.
    QTest::newRow("day without dates")
        << Undated() << Set(1, ClubsModel::kDay, 6) << "richiede le date delle giornate";
    QTest::newRow("time without dates")
        << Undated() << Set(1, ClubsModel::kTime, "15:30") << "richiede le date delle giornate";

    season::SeasonSpec allDay = Dated();
    // With no kick-off in the season there is nothing for a chosen day to copy, so the sentence
    // asks for the club's time first.
    allDay.kickOff.reset();
    allDay.zone.reset();
    QTest::newRow("day without any time to take")
        << allDay << Set(1, ClubsModel::kDay, 6) << "scrivete prima la sua ora";

    // Summer time begins on Sunday 26 March 2028 at 02:00 in Rome.
    season::SeasonSpec spring = Dated();
    // Sunday 19 March plus a week puts matchday 2 on the 26th, when clocks go from 02:00 to 03:00
    // and 02:30 does not occur.
    spring.start = QDate(2028, 3, 19);
    QTest::newRow("time in the hour summer time skips")
        << spring << Set(0, ClubsModel::kTime, "02:30")
        << "L'ora 02:30 della squadra \"Ancona\" del giorno 2028-03-26 non esiste nel fuso "
           "Europe/Rome (cambio dell'ora)";

    // Matchdays three days apart, Sunday 24 then Wednesday 27: a Monday
    // club plays both on Monday 25.
    season::SeasonSpec tight = Dated();
    // Bari, in row 1, is the club given the Monday; the sentence advises a longer cadence.
    tight.cadenceDays = 3;
    QTest::newRow("club days that reach the next matchday")
        << tight << Set(1, ClubsModel::kDay, 1) << "allungate la cadenza";
}

void ClubsTest::refused() {
    QFETCH(season::SeasonSpec, before);
    QFETCH(Edit, edit);
    QFETCH(QString, reason);

    MainWindow window;
    window.document()->reset(before, QString());
    // A copy and not a reference, so it still holds the season as it was after the edit has been
    // tried.
    const season::SeasonSpec planned = window.document()->asked();
    ClubsModel& model = *window.clubsPage()->model();
    edit(model);
    QCOMPARE(window.document()->asked(), planned);
    // A refused value must not leave an undo step either, or the user would undo something that
    // never happened.
    QCOMPARE(window.document()->undoStack()->count(), 0);
    const QString shown = window.clubsPage()->ui().messageLabel->text();
    QVERIFY2(shown.contains(reason), qPrintable(shown));

    // A value that is taken clears the sentence (or, without dates, leaves
    // the page's own about them).
    model.setData(model.index(2, ClubsModel::kGround), QStringLiteral("Campo di Como"));
    // One ground in all: Como's, with nothing left over from a ground refused before it.
    QCOMPARE(window.document()->asked().grounds.size(), std::size_t{1});
    QVERIFY(!window.clubsPage()->ui().messageLabel->text().contains(reason));
}

void ClubsTest::withoutDatesTheDaysAreOff() {
    MainWindow window;
    window.document()->reset(Undated(), QString());
    ClubsModel& model = *window.clubsPage()->model();
    QVERIFY(!(model.flags(model.index(0, ClubsModel::kDay)) & Qt::ItemIsEnabled));
    QVERIFY(!(model.flags(model.index(0, ClubsModel::kTime)) & Qt::ItemIsEditable));
    // A ground does not depend on dates, so its column stays open.
    QVERIFY(model.flags(model.index(0, ClubsModel::kGround)) & Qt::ItemIsEditable);
    QVERIFY(window.clubsPage()->ui().messageLabel->text().contains(
        QStringLiteral("richiedono le date delle giornate")));

    // Dates turned on: the columns open and the sentence goes.
    window.document()->edit(QStringLiteral("Date"), [](season::SeasonSpec& asked) {
        // The start date alone is enough to open the columns; neither kick-off nor zone is set
        // here.
        asked.start = QDate(2027, 10, 24);
    });
    QVERIFY(model.flags(model.index(0, ClubsModel::kDay)) & Qt::ItemIsEditable);
    QCOMPARE(window.clubsPage()->ui().messageLabel->text(), QString());
}

void ClubsTest::everyCellIsOneStep() {
    MainWindow window;
    window.document()->reset(Dated(), QString());
    SeasonDocument& document = *window.document();
    ClubsModel& model = *window.clubsPage()->model();
    // The steps set a ground, overwrite it, and clear a time again, so undo has to restore
    // replaced and removed values as well as added ones.
    const std::vector<Edit> steps = {
        Set(0, ClubsModel::kGround, "Campo A"), Set(0, ClubsModel::kDay, 6),
        Set(0, ClubsModel::kTime, "15:30"),     Set(2, ClubsModel::kTime, "12:00"),
        Set(0, ClubsModel::kGround, "Campo B"), Set(2, ClubsModel::kTime, ""),
    };
    // Begins with the untouched season, so six steps give seven states.
    std::vector<season::SeasonSpec> states{document.asked()};
    for (const Edit& step : steps) {
        step(model);
        // A step that changed nothing would upset the one-to-one match between states and undo
        // steps used below.
        QVERIFY(document.asked() != states.back());
        states.push_back(document.asked());
    }
    QUndoStack& stack = *document.undoStack();
    QCOMPARE(stack.count(), static_cast<int>(steps.size()));
    // Starts one before the last, since the last state is the current one; six undos end at the
    // untouched season.
    for (auto state = states.rbegin() + 1; state != states.rend(); ++state) {
        stack.undo();
        QCOMPARE(document.asked(), *state);
    }
    // Mirrors the loop above: the first state is where the undos ended, so redo is compared from
    // the second.
    for (auto state = states.begin() + 1; state != states.end(); ++state) {
        stack.redo();
        QCOMPARE(document.asked(), *state);
    }
    // The fifth step's ground has replaced the first's, while Ancona's time from the third step is
    // still there.
    QCOMPARE(test::Cell(model, 0, ClubsModel::kGround), QStringLiteral("Campo B"));
    QCOMPARE(test::Cell(model, 0, ClubsModel::kTime), QStringLiteral("15:30"));
}

void ClubsTest::rowsFollowTheTeamList() {
    MainWindow window;
    window.document()->reset(Dated(), QString());
    ClubsModel& model = *window.clubsPage()->model();
    model.setData(model.index(0, ClubsModel::kGround), QStringLiteral("Campo di Ancona"));
    // Added after the four clubs of Dated, so the new one takes row 4 of 5.
    test::TypeTeams(window, {"Empoli"});
    QCOMPARE(model.rowCount(), 5);
    QCOMPARE(test::Cell(model, 4, ClubsModel::kTeam), QStringLiteral("Empoli"));

    // Ancona moved down: its ground moves with it.
    QListView* list = window.teamsPage()->ui().teamList;
    list->setCurrentIndex(list->model()->index(0, 0));
    // Grounds are kept by club index, so swapping rows 0 and 1 means Ancona's entry must be
    // renumbered from 0 to 1.
    window.teamsPage()->ui().downButton->click();
    QCOMPARE(test::Cell(model, 1, ClubsModel::kTeam), QStringLiteral("Ancona"));
    QCOMPARE(test::Cell(model, 1, ClubsModel::kGround), QStringLiteral("Campo di Ancona"));
    // Bari has moved up to row 0 and must not inherit the ground that was stored there.
    QCOMPARE(test::Cell(model, 0, ClubsModel::kGround), QString());
}

void ClubsTest::eachRowShowsItsClubInANarrowWindow() {
    // Long names in a window as narrow as a laptop's left pane leaves: the
    // page opens on the first ground, and again after another page.
    season::SeasonSpec asked = Dated();
    asked.teams = {"Polisportiva Oratorio San Giovanni Bosco", "Unione Sportiva Dilettantistica",
                   "Associazione Calcio Valle Seriana", "Gruppo Sportivo Centro Giovanile"};
    MainWindow window;
    window.document()->reset(asked, QString());
    window.resize(1000, 700);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTableView* table = window.clubsPage()->ui().clubTable;
    // The first round covers the first opening of the page, the second coming back to it from
    // another.
    for (int opening = 0; opening < 2; ++opening) {
        // Leaves the page first, so that the next line is a real change of tab in both rounds.
        window.ui().editorTabs->setCurrentIndex(0);
        window.ui().editorTabs->setCurrentIndex(3);  // Campi
        QTRY_VERIFY(table->isVisible());
        // Making the time cell current scrolls the table sideways as far as that column needs,
        // which is when a club's name is most easily lost from view.
        table->setCurrentIndex(table->model()->index(0, ClubsModel::kTime));
        QApplication::processEvents();
        for (int row = 0; row < static_cast<int>(asked.teams.size()); ++row) {
            // On screen beside the row: in the row's header, which never
            // scrolls, or in a cell the table shows whole.
            const QString name = QString::fromStdString(asked.teams[static_cast<std::size_t>(row)]);
            const bool inHeader =
                table->verticalHeader()->isVisible() &&
                table->model()->headerData(row, Qt::Vertical, Qt::DisplayRole).toString() == name;
            const QRect cell = table->visualRect(table->model()->index(row, ClubsModel::kTeam));
            // A cell cut off at the viewport's edge does not count, since the whole rectangle has
            // to lie inside it.
            const bool inCell = !table->isColumnHidden(ClubsModel::kTeam) &&
                                table->viewport()->rect().contains(cell);
            QVERIFY2(inHeader || inCell, qPrintable(name));
        }
    }
}

void ClubsTest::wholeCalendarRowFitsALaptopScreen() {
    // Sixteen clubs of a district group with both legs, dates and a
    // kick-off, every club's ground and two clubs' own times, in a window
    // of a 1366 x 768 screen: time and ground are in view without
    // scrolling sideways.
    season::SeasonSpec asked = Dated();
    asked.method = Method::kBerger;
    asked.returnLeg = ReturnLeg::kMirrored;
    asked.teams.clear();
    for (const char* town : {"Casalpusterlengo", "Codogno", "Sant'Angelo Lodigiano", "Lodi Vecchio",
                             "Borghetto Lodigiano", "San Colombano", "Castiglione d'Adda",
                             "Maleo", "Somaglia", "Ospedaletto", "Secugnago", "Brembio",
                             "Livraga", "Orio Litta", "Senna Lodigiana", "Guardamiglio"}) {
        // Taken before the club is added, so it is the index the club is about to get, and the
        // ground is tied to the right one.
        const auto team = static_cast<std::int32_t>(asked.teams.size());
        asked.teams.push_back(std::string("Polisportiva ") + town);
        asked.grounds.push_back({team, std::string("Campo sportivo comunale di ") + town});
    }
    // These two entries are what make the calendar show its time column; with grounds alone it
    // would be left out.
    asked.homeKickOffs = {{0, Weekday(6), QTime(17, 30)}, {3, kMatchdayDay, QTime(10, 30)}};
    MainWindow window;
    window.document()->reset(asked, QString());
    window.resize(1366, 740);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(test::WaitForPreview(window));
    // On failure this prints the planner's own explanation.
    QVERIFY2(window.previewPane()->preview()->season,
             qPrintable(window.previewPane()->preview()->problem));
    QTableView& view = *window.previewPane()->ui().calendarView;
    // Column widths settle while events are handled, so they are measured only after this.
    QApplication::processEvents();
    QVERIFY(Shows<CalendarModel>(view, CalendarModel::kWhen));
    QVERIFY(Shows<CalendarModel>(view, CalendarModel::kGround));
    const CalendarModel& calendar = *window.previewPane()->calendarModel();
    const int when = calendar.placeOf(CalendarModel::kWhen);
    // Checks that the column's right edge, its position plus its width, does not pass the
    // viewport's.
    QVERIFY2(view.columnViewportPosition(when) + view.columnWidth(when) <= view.viewport()->width(),
             qPrintable(QStringLiteral("time column ends at %1 of %2")
                            .arg(view.columnViewportPosition(when) + view.columnWidth(when))
                            .arg(view.viewport()->width())));
    // A maximum of 0 means that there is nothing to scroll to sideways.
    QCOMPARE(view.horizontalScrollBar()->maximum(), 0);
    // The ground keeps a readable width: at least a dozen characters.
    const int ground = calendar.placeOf(CalendarModel::kGround);
    QVERIFY(view.columnWidth(ground) >= view.fontMetrics().averageCharWidth() * 12);
}

void ClubsTest::calendarLeavesOutWhatNoRowFills_data() {
    QTest::addColumn<season::SeasonSpec>("asked");
    QTest::addColumn<QStringList>("titles");
    // The first row's matchday and date, and the last row's matchday.
    QTest::addColumn<QStringList>("cells");
    // Four clubs over one leg: three matchdays of two matches, six rows.
    season::SeasonSpec even = Undated();
    QTest::newRow("even, one leg, no dates: no date, no rest, no leg")
        << even << QStringList{"Giornata", "Casa", "Trasferta"}
        << QStringList{"1", "", "3"};
    season::SeasonSpec odd = Undated();
    // Five clubs leave one resting on each matchday, so a leg takes five matchdays and both legs
    // ten, which is the "10 (ritorno)" expected below.
    odd.teams.push_back("Empoli");
    odd.returnLeg = ReturnLeg::kMirrored;
    QTest::newRow("odd, both legs: who rests, the leg with the matchday")
        << odd << QStringList{"Giornata", "Casa", "Trasferta", "Riposa"}
        << QStringList{"1 (andata)", "", "10 (ritorno)"};
    // All clubs share the season's kick-off here, so the time stands in the date column and needs
    // none of its own.
    QTest::newRow("the season's kick-off with the date")
        << Dated() << QStringList{"Giornata", "Data", "Casa", "Trasferta"}
        << QStringList{"1", "dom 24/10/2027 15:00", "3"};
}

void ClubsTest::calendarLeavesOutWhatNoRowFills() {
    QFETCH(season::SeasonSpec, asked);
    QFETCH(QStringList, titles);
    QFETCH(QStringList, cells);
    MainWindow window;
    window.document()->reset(asked, QString());
    QVERIFY(test::WaitForPreview(window));
    const CalendarModel& calendar = *window.previewPane()->calendarModel();
    QStringList shown;
    for (int column = 0; column < calendar.columnCount(); ++column) {
        shown << calendar.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    }
    QCOMPARE(shown, titles);
    // The first row of the last matchday. With four clubs it is 6 - 2 = 4; with five, whole
    // division gives two matches a matchday and the row is 20 - 2 = 18.
    const int last = calendar.rowCount() - (static_cast<int>(asked.teams.size()) / 2);
    QCOMPARE((QStringList{test::Cell(calendar, 0, calendar.placeOf(CalendarModel::kMatchday)),
                          test::Cell(calendar, 0, calendar.placeOf(CalendarModel::kDate)),
                          test::Cell(calendar, last, calendar.placeOf(CalendarModel::kMatchday))}),
             cells);
}

void ClubsTest::previewShowsEachMatchsTimeAndGroundAsTheReport() {
    MainWindow window;
    QVERIFY(OpenGroundsSeason(window));
    const CalendarModel& calendar = *window.previewPane()->calendarModel();

    // Every match line of the text report, "Casa - Trasferta (quando)",
    // in the calendar's order.
    QFile report(FixtureSeason("campi-orari-ora-legale", "calendario.txt"));
    QVERIFY(report.open(QIODevice::ReadOnly));
    // Both names match as briefly as they can, so the line splits at its first " - " and a closing
    // bracketed part goes to the third group. Without brackets that group is empty, as the time
    // cell must be.
    const QRegularExpression matchLine(QStringLiteral("^(.+?) - (.+?)(?: \\((.+)\\))?$"));
    int row = 0;
    for (const QString& line : QString::fromUtf8(report.readAll()).split('\n')) {
        const QRegularExpressionMatch match = matchLine.match(line);
        // Skips headings, blank lines and whatever else does not have the form of a match; `row`
        // moves on only for matches.
        if (!match.hasMatch() || line.startsWith(QLatin1Char('='))) {
            continue;
        }
        QCOMPARE(test::Cell(calendar, row, calendar.placeOf(CalendarModel::kHome)), match.captured(1));
        QCOMPARE(test::Cell(calendar, row, calendar.placeOf(CalendarModel::kAway)), match.captured(2));
        QCOMPARE(test::Cell(calendar, row, calendar.placeOf(CalendarModel::kWhen)), match.captured(3));
        ++row;
    }
    // The loop alone would not notice matches in the calendar that the report lacks.
    QCOMPARE(row, calendar.rowCount());
    // Six clubs over one leg: five matchdays of three matches. The fixed number also rules out a
    // report in which no line was recognised.
    QCOMPARE(row, 15);

    // The home club's ground: Atalanta's on its Saturday, none at Cagliari's.
    QCOMPARE(test::Cell(calendar, 0, calendar.placeOf(CalendarModel::kGround)),
             QStringLiteral("Stadio di Bergamo, viale Giulio Cesare 18"));
    // Cagliari is at home in the third match and has no ground in the fixture, so the cell is
    // empty and not filled with the visitors' ground.
    QCOMPARE(test::Cell(calendar, 2, calendar.placeOf(CalendarModel::kGround)), QString());
    QTableView& view = *window.previewPane()->ui().calendarView;
    QVERIFY(Shows<CalendarModel>(view, CalendarModel::kWhen));
    QVERIFY(Shows<CalendarModel>(view, CalendarModel::kGround));
    // A long ground is cut to the width left, not widening the table: the
    // last column, stretched.
    QCOMPARE(calendar.placeOf(CalendarModel::kGround), calendar.columnCount() - 1);
    QVERIFY(view.horizontalHeader()->stretchLastSection());
    QVERIFY(window.previewPane()->ui().teamView->horizontalHeader()->stretchLastSection());
}

void ClubsTest::teamTabShowsItsMatchesTimeAndGround() {
    MainWindow window;
    QVERIFY(OpenGroundsSeason(window));
    const TeamSeasonModel& team = *window.previewPane()->teamModel();
    // Nothing is selected by hand: the tab is expected to start with the first club.
    QCOMPARE(team.team(), 0);  // Atalanta
    // Matchday 1 at home on its Saturday; matchday 3 away at Cagliari's Monday.
    QCOMPARE(test::Cell(team, 0, TeamSeasonModel::kWhen),
             QStringLiteral("sabato 23 ottobre, ore 15:30"));
    QCOMPARE(test::Cell(team, 0, TeamSeasonModel::kGround),
             QStringLiteral("Stadio di Bergamo, viale Giulio Cesare 18"));
    // With six clubs nobody rests, so a club's row is its matchday less one, and row 2 is matchday
    // 3.
    QCOMPARE(test::Cell(team, 2, TeamSeasonModel::kOpponent), QStringLiteral("Cagliari"));
    QCOMPARE(test::Cell(team, 2, TeamSeasonModel::kWhen),
             QStringLiteral("lunedì 8 novembre, ore 20:45"));
    // An away match takes its ground from the opponent, and this one has none even though it has
    // its own time.
    QCOMPARE(test::Cell(team, 2, TeamSeasonModel::kGround), QString());
}

void ClubsTest::aLongGroundIsCutToThePane() {
    MainWindow window;
    window.resize(1100, 700);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(OpenGroundsSeason(window));
    PreviewPane& pane = *window.previewPane();
    // Each tab is made current before it is measured, because the view on a hidden tab is not laid
    // out.
    for (QWidget* tab : {pane.ui().calendarTab, pane.ui().teamTab}) {
        pane.ui().previewTabs->setCurrentWidget(tab);
        // Relies on the tab holding a table view, the first of which is taken.
        QTableView& view = *tab->findChild<QTableView*>();
        const QHeaderView& header = *view.horizontalHeader();
        // The ground, last, ends at the pane's edge: no column is pushed
        // out of view, and no empty band is left after it.
        QTRY_COMPARE(header.length(), view.viewport()->width());
        const int ground = header.count() - 1;
        // Wider than its title asks for, which shows that the column has been stretched to fill
        // the pane.
        QVERIFY(header.sectionSize(ground) > header.sectionSizeHint(ground));
        QCOMPARE(view.horizontalScrollBar()->maximum(), 0);
    }
}

void ClubsTest::seasonWithoutThemKeepsTheNarrowTables() {
    MainWindow window;
    window.document()->reset(Dated(), QString());
    QVERIFY(test::WaitForPreview(window));
    PreviewPane& pane = *window.previewPane();
    // The "Squadra" tab's view has its model once the tab is shown.
    pane.ui().previewTabs->setCurrentWidget(pane.ui().teamTab);
    QVERIFY(!Shows<CalendarModel>(*pane.ui().calendarView, CalendarModel::kWhen));
    QVERIFY(!Shows<CalendarModel>(*pane.ui().calendarView, CalendarModel::kGround));
    QVERIFY(!Shows<TeamSeasonModel>(*pane.ui().teamView, TeamSeasonModel::kWhen));
    QVERIFY(!Shows<TeamSeasonModel>(*pane.ui().teamView, TeamSeasonModel::kGround));
    // With no ground to take up the spare width, the last column keeps its own size.
    QVERIFY(!pane.ui().calendarView->horizontalHeader()->stretchLastSection());

    // A ground alone shows the ground's column, not the times'.
    ClubsModel& model = *window.clubsPage()->model();
    // Row 1 is Bari, the only club given a ground in this test.
    model.setData(model.index(1, ClubsModel::kGround), QStringLiteral("Campo di Bari"));
    // The preview's columns are chosen again only when the next preview arrives.
    QVERIFY(test::WaitForPreview(window));
    QVERIFY(!Shows<CalendarModel>(*pane.ui().calendarView, CalendarModel::kWhen));
    QVERIFY(Shows<CalendarModel>(*pane.ui().calendarView, CalendarModel::kGround));
    QVERIFY(!Shows<TeamSeasonModel>(*pane.ui().teamView, TeamSeasonModel::kWhen));
    QVERIFY(Shows<TeamSeasonModel>(*pane.ui().teamView, TeamSeasonModel::kGround));
    // The ground then stands where the times would: under its own title,
    // with the home club's ground, stretched to the width left.
    const CalendarModel& calendar = *pane.calendarModel();
    const int place = calendar.placeOf(CalendarModel::kGround);
    QCOMPARE(calendar.placeOf(CalendarModel::kWhen), -1);
    // Place plus one equal to the count means that the ground is the last column.
    QCOMPARE(calendar.columnCount(), place + 1);
    QCOMPARE(calendar.headerData(place, Qt::Horizontal, Qt::DisplayRole).toString(),
             QStringLiteral("Campo"));
    int grounds = 0;
    for (int row = 0; row < calendar.rowCount(); ++row) {
        const QString ground = test::Cell(calendar, row, place);
        // A row shows Bari's ground when Bari is at home and nothing otherwise, since no other
        // club has one.
        QVERIFY(ground.isEmpty() || ground == QStringLiteral("Campo di Bari"));
        grounds += ground.isEmpty() ? 0 : 1;
    }
    // Without this count the loop would also pass on a column that was empty throughout.
    QVERIFY(grounds > 0);
    QVERIFY(pane.ui().calendarView->horizontalHeader()->stretchLastSection());
}

QTEST_MAIN(ClubsTest)
#include "ClubsTest.moc"
