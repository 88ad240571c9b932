// The preview's "Variazioni" tab: every change recorded on the published
// calendar with its moment, kind, match, the match before and after, and
// its reason; selecting one shows its match in Calendario; Revoca
// variazione takes one back as one more change, undone like any edit.

#include <QFile>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTableView>
#include <QTest>
#include <QUndoStack>
#include <variant>

#include "CalendarModel.h"
#include "ChangeChecks.h"
#include "ChangeDialog.h"
#include "ChangesModel.h"
#include "ExportAction.h"
#include "MainWindow.h"
#include "Plan.h"
#include "PreviewPane.h"
#include "PublishedEdits.h"
#include "SeasonDocument.h"
#include "ToRecoverModel.h"
#include "WindowFixture.h"

using namespace sferandi;
using namespace sferandi::stagione;
using season::ChangeKind;

// Runs a MainWindow through the list of changes made to a published calendar and checks the
// models, the views, the document and the exported files. The tests build a SeasonSpec with
// Published, load it through Open, which waits for the preview, and then act on the widgets as a
// user would. An edit reaches the document at once, but the tables follow only with the next
// preview, so the tests wait again before they read rows. They share no window: each test owns the
// one it uses.
class ChangesTabTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this ahead of the tests, so the first MainWindow already finds Qt's separate
    // test locations instead of the user's own folders.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void everyChangeIsListed();
    void selectingAChangeShowsItsMatch();
    void takingAChangeBackIsOneMoreChange();
    void postponedMatchesWaitForADate();
    void noticeIsExportedOncePublished();
};

namespace {

// Fixed in UTC, so the recorded moments are the same on any machine. It is a Monday: the day after
// matchday 2 and two days before the recovery.
const QDateTime kMoment(QDate(2027, 9, 13), QTime(9, 30), Qt::UTC);

// Four clubs on Sundays from 5 September 2027 at 15:00, published; with
// `recovered`, Ancona's match of matchday 2 postponed for snow, then
// recovered on Wednesday the 15th at 20:30.
season::SeasonSpec Published(int changes) {
    // `changes` says how many entries of `made` are recorded: 0 leaves the calendar as published,
    // 1 adds the postponement, 2 the recovery as well. It must not exceed 2, the length of that
    // array.
    season::SeasonSpec asked = SeasonDocument::nothingAsked();
    asked.teams = {"Ancona", "Bari", "Como", "Dolo"};
    asked.start = QDate(2027, 9, 5);
    asked.kickOff = QTime(15, 0);
    asked.zone = "Europe/Rome";
    // Ten days before kMoment is 3 September, so publication comes before both the first matchday
    // and the changes.
    season::Publish(asked, kMoment.addDays(-10));
    // std::get throws if the plan holds no season, so a broken fixture stops here.
    season::Season current = std::get<season::Season>(season::Plan(asked));
    season::CalendarChange postponed;
    postponed.kind = ChangeKind::kPostponed;
    // The matchday counts from 1 and the club from 0: matchday 2, Ancona.
    postponed.fixture = std::get<season::FixtureKey>(season::FindFixture(current, 2, 0));
    postponed.reason = "neve";
    season::CalendarChange recovered;
    recovered.kind = ChangeKind::kMoved;
    recovered.fixture = postponed.fixture;
    recovered.date = QDate(2027, 9, 15);
    recovered.time = QTime(20, 30);
    const season::CalendarChange made[] = {postponed, recovered};
    for (int i = 0; i < changes; ++i) {
        // Each change is recorded a minute after the one before, at 09:30 and 09:31 UTC, against
        // the season its predecessor left.
        auto result = season::RecordChange(asked, current, made[i], kMoment.addSecs(60 * i));
        if (!std::holds_alternative<season::Season>(result)) {
            // A refused change gives back a spec without teams, which a caller can tell from a
            // good one.
            return {};
        }
        // The recovery refers to a match already postponed, so the next round must start from this
        // season and not from the first plan.
        current = std::get<season::Season>(std::move(result));
    }
    return asked;
}

void Open(MainWindow& window, const season::SeasonSpec& asked) {
    window.document()->reset(asked, QString());
    // The tables are filled from the preview that follows the reset; without the wait they could
    // still show the season before.
    QVERIFY(test::WaitForPreview(window));
    PreviewPane& pane = *window.previewPane();
    pane.ui().previewTabs->setCurrentWidget(pane.ui().changesTab);
}

}  // namespace

void ChangesTabTest::everyChangeIsListed() {
    const season::SeasonSpec asked = Published(2);
    // Stops here if Published had a change refused, rather than failing later on a missing row.
    QVERIFY(!asked.teams.empty());
    MainWindow window;
    Open(window, asked);
    const ChangesModel& changes = *window.previewPane()->changesModel();
    QCOMPARE(changes.rowCount(), 2);
    // The expected text takes the same step to local time as the cell, so the check holds in
    // whatever zone the test runs.
    const QString moment = kMoment.toLocalTime().toString(QStringLiteral("dd/MM/yyyy HH:mm"));
    QCOMPARE(test::Cell(changes, 0, ChangesModel::kMoment), moment);
    QCOMPARE(test::Cell(changes, 0, ChangesModel::kKind), QStringLiteral("Rinvio"));
    // Only the ending is compared, because the opponent and who plays at home are up to the
    // planner; Ancona is looked for separately.
    QVERIFY2(test::Cell(changes, 0, ChangesModel::kMatch).endsWith(QStringLiteral(" (giornata 2)")),
             qPrintable(test::Cell(changes, 0, ChangesModel::kMatch)));
    QVERIFY(test::Cell(changes, 0, ChangesModel::kMatch).contains(QStringLiteral("Ancona")));
    // One week after the start: 5 September plus 7 days is Sunday the 12th, at the season's 15:00.
    QVERIFY2(test::Cell(changes, 0, ChangesModel::kBefore).endsWith(QStringLiteral("dom 12/09/2027 15:00")),
             qPrintable(test::Cell(changes, 0, ChangesModel::kBefore)));
    QVERIFY2(test::Cell(changes, 0, ChangesModel::kAfter).endsWith(QStringLiteral(", rinviata")),
             qPrintable(test::Cell(changes, 0, ChangesModel::kAfter)));
    QCOMPARE(test::Cell(changes, 0, ChangesModel::kReason), QStringLiteral("neve"));
    QCOMPARE(test::Cell(changes, 1, ChangesModel::kKind), QStringLiteral("Spostamento"));
    QVERIFY2(test::Cell(changes, 1, ChangesModel::kAfter).endsWith(QStringLiteral("mer 15/09/2027 20:30, spostata")),
             qPrintable(test::Cell(changes, 1, ChangesModel::kAfter)));
    // The recovery was recorded without a reason, so its cell stays empty.
    QCOMPARE(test::Cell(changes, 1, ChangesModel::kReason), QString());
    // The matches before and after, whole on hovering, are never squeezed
    // below a readable width by a narrow pane (it scrolls), and on a wide
    // one the reason stays in view without scrolling.
    QCOMPARE(changes.index(0, ChangesModel::kAfter).data(Qt::ToolTipRole).toString(),
             test::Cell(changes, 0, ChangesModel::kAfter));
    PreviewPane& pane = *window.previewPane();
    const QTableView& view = *pane.ui().changesView;
    // Measured in the view's own font, so the limit follows the platform's text size.
    const int readable = view.fontMetrics().horizontalAdvance(QStringLiteral("Ancona - Bari, dom 12/09"));
    // The wide size comes last on purpose: the check on the reason column after the loop needs the
    // window still at 1700.
    for (const int width : {1024, 1700}) {
        window.resize(width, 700);
        window.show();
        pane.ui().previewTabs->setCurrentWidget(pane.ui().changesTab);
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Lets pending resize and layout events reach the view before its column widths are read.
        QCoreApplication::processEvents();
        for (const int column : {ChangesModel::kBefore, ChangesModel::kAfter}) {
            QVERIFY2(view.columnWidth(column) >= readable,
                     qPrintable(QStringLiteral("%1 px wide at %2").arg(view.columnWidth(column)).arg(width)));
        }
    }
    // The column's right edge, its position plus its width, has to fall inside the viewport.
    QVERIFY2(view.columnViewportPosition(ChangesModel::kReason) +
                     view.columnWidth(ChangesModel::kReason) <= view.viewport()->width(),
             qPrintable(QString::number(view.columnViewportPosition(ChangesModel::kReason))));
    // A calendar as published lists nothing.
    Open(window, Published(0));
    QCOMPARE(changes.rowCount(), 0);
}

void ChangesTabTest::selectingAChangeShowsItsMatch() {
    MainWindow window;
    window.show();
    Open(window, Published(2));
    PreviewPane& pane = *window.previewPane();
    QTableView& view = *pane.ui().changesView;
    // Row 1 is the recovery. The moved match still belongs to matchday 2, though it is now played
    // on the 15th.
    view.setCurrentIndex(view.model()->index(1, ChangesModel::kKind));
    const QModelIndex shown = pane.ui().calendarView->currentIndex();
    QVERIFY(shown.isValid());
    const MatchPlace place = pane.calendarModel()->matchAt(shown);
    QCOMPARE(place.matchday, 2);
    // Ancona, club 0, may be at home or away, so both the current cell and the away cell of its
    // row are tried. placeOf is needed because the calendar's columns shift with what the season
    // fills.
    const MatchPlace away = pane.calendarModel()->matchAt(
        shown.siblingAtColumn(pane.calendarModel()->placeOf(CalendarModel::kAway)));
    QVERIFY(place.club == 0 || away.club == 0);
    // Selecting only moves the calendar's current row; it takes activation to switch tabs.
    QCOMPARE(pane.ui().previewTabs->currentWidget(), pane.ui().changesTab);
    // Emitted by hand, as the key or click that activates a row differs between platforms.
    emit view.activated(view.currentIndex());
    QCOMPARE(pane.ui().previewTabs->currentWidget(), pane.ui().calendarTab);
}

void ChangesTabTest::takingAChangeBackIsOneMoreChange() {
    MainWindow window;
    Open(window, Published(1));
    PreviewPane& pane = *window.previewPane();
    QTableView& view = *pane.ui().changesView;
    view.setCurrentIndex(view.model()->index(0, 0));
    QVERIFY(pane.ui().takeBackButton->isEnabled());
    pane.ui().takeBackButton->click();
    // Read straight after the click, without waiting for the preview: the record is changed before
    // click() returns.
    const auto& recorded = window.document()->asked().publication.changes;
    QCOMPARE(recorded.size(), std::size_t{2});
    QCOMPARE(recorded.back().kind, ChangeKind::kTakenBack);
    // Targets count from 1, so the change in row 0 is target 1.
    QCOMPARE(recorded.back().target, std::size_t{1});
    QVERIFY(test::WaitForPreview(window));
    const ChangesModel& changes = *pane.changesModel();
    QCOMPARE(changes.rowCount(), 2);
    // The postponement keeps its row and is only marked; the taking back is added below it, which
    // makes two rows.
    QCOMPARE(test::Cell(changes, 0, ChangesModel::kKind), QStringLiteral("Rinvio (revocata)"));
    QVERIFY(changes.index(0, 0).data(Qt::FontRole).value<QFont>().italic());
    QCOMPARE(test::Cell(changes, 1, ChangesModel::kKind), QStringLiteral("Revoca"));
    // What no longer holds cannot be taken back again.
    view.setCurrentIndex(view.model()->index(0, 0));
    QVERIFY(!pane.ui().takeBackButton->isEnabled());
    window.document()->undoStack()->undo();
    // Undo removes the taking back alone and leaves the postponement recorded.
    QCOMPARE(window.document()->asked().publication.changes.size(), std::size_t{1});
}

void ChangesTabTest::postponedMatchesWaitForADate() {
    MainWindow window;
    window.show();
    window.activateWindow();
    // The test ends by checking where the keyboard focus lands, and focus moves as it would for a
    // user only in an active window.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    Open(window, Published(1));
    PreviewPane& pane = *window.previewPane();
    const ToRecoverModel& list = *pane.toRecoverModel();
    QCOMPARE(list.rowCount(), 1);
    QCOMPARE(test::Cell(list, 0, ToRecoverModel::kMatchday), QStringLiteral("2"));
    QVERIFY(test::Cell(list, 0, ToRecoverModel::kMatch).contains(QStringLiteral("Ancona")));
    QCOMPARE(test::Cell(list, 0, ToRecoverModel::kWas), QStringLiteral("dom 12/09/2027 15:00"));
    auto* button = qobject_cast<QPushButton*>(
        pane.ui().toRecoverView->indexWidget(list.index(0, ToRecoverModel::kDate)));
    // Catches both an empty cell and a widget of another class, since qobject_cast gives null for
    // either.
    QVERIFY(button != nullptr);
    // Recovered on Wednesday the 15th at 20:30.
    test::AnswerNextChange([](ChangeDialog& dialog) {
        QVERIFY(dialog.ui().dateCheck->isChecked());
        dialog.ui().dateEdit->setDate(QDate(2027, 9, 15));
        // The time is optional in a change and has to be switched on, while the date is expected
        // to be on already.
        dialog.ui().timeCheck->setChecked(true);
        dialog.ui().timeEdit->setTime(QTime(20, 30));
    });
    button->setFocus();
    // The answer is queued before this line because the click opens the dialog, and the change is
    // already recorded when it returns.
    button->click();
    const auto& recorded = window.document()->asked().publication.changes;
    QCOMPARE(recorded.size(), std::size_t{2});
    QCOMPARE(recorded.back().kind, ChangeKind::kMoved);
    QCOMPARE(recorded.back().date, std::optional(QDate(2027, 9, 15)));
    QCOMPARE(recorded.back().time, std::optional(QTime(20, 30)));
    QVERIFY(test::WaitForPreview(window));
    QCOMPARE(list.rowCount(), 0);
    // The button went with its row; the keyboard's place stays on the list.
    QCOMPARE(window.focusWidget(), pane.ui().toRecoverView);
    window.document()->undoStack()->undo();
    QVERIFY(test::WaitForPreview(window));
    QCOMPARE(list.rowCount(), 1);
}

void ChangesTabTest::noticeIsExportedOncePublished() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("variazioni.txt"));
    MainWindow window;
    season::SeasonSpec unpublished = Published(0);
    // Clears the publication alone, so teams and dates cannot be what the export refuses.
    unpublished.publication = {};
    Open(window, unpublished);
    // exportTo returns the message to show, or an empty string once the file is written.
    QCOMPARE(window.exporter()->exportTo(path, std::nullopt, outputs::PrintSheet::kChangeNotice),
             QStringLiteral("Le variazioni al calendario si stampano dopo averlo pubblicato: "
                            "File > Pubblica calendario."));
    QVERIFY(!QFile::exists(path));
    // As text, as the driver writes it: the postponement, then the recovery.
    Open(window, Published(2));
    QCOMPARE(window.exporter()->exportTo(path, std::nullopt, outputs::PrintSheet::kChangeNotice),
             QString());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString notice = QString::fromUtf8(file.readAll());
    QVERIFY2(notice.startsWith(QStringLiteral("Variazioni al calendario\n")), qPrintable(notice));
    const qsizetype postponed =
        notice.indexOf(QStringLiteral("Gara rinviata a data da destinarsi (motivo: neve)"));
    const qsizetype recovered =
        notice.indexOf(QStringLiteral("Gara posticipata a mercoledì 15 settembre 2027, ore 20:30"));
    // indexOf gives -1 for missing text, so these two comparisons prove that both sentences are
    // there, after the title and in order.
    QVERIFY2(postponed > 0 && recovered > postponed, qPrintable(notice));
    // And as a PDF, through the same painter as every print.
    const QString pdf = folder.filePath(QStringLiteral("variazioni.pdf"));
    QCOMPARE(window.exporter()->exportTo(pdf, std::nullopt, outputs::PrintSheet::kChangeNotice),
             QString());
    QFile printed(pdf);
    QVERIFY(printed.open(QIODevice::ReadOnly));
    QVERIFY(printed.read(5) == "%PDF-");
}

// The class is defined in a .cpp file, so its moc output has to be included below for the slots to
// be found.
QTEST_MAIN(ChangesTabTest)
#include "ChangesTabTest.moc"
