// Publishing the calendar in the season window: File > Pubblica calendario
// records the moment, every later edit that would draw the calendar again
// is refused with the library's sentence and leaves the season as it was,
// and Ridisegna calendario makes it only after asking, with its count.

#include <QAction>
#include <QLabel>
#include <QStandardPaths>
#include <QTest>
#include <QUndoStack>
#include <functional>

#include "MainWindow.h"
#include "PublicationActions.h"
#include "RefusedEditBar.h"
#include "SeasonDocument.h"
#include "SettingsPage.h"
#include "TeamsPage.h"
#include "WindowFixture.h"

using namespace sferandi;
using namespace sferandi::stagione;

using Edit = std::function<void(MainWindow&)>;
// Lets Qt Test carry a std::function in a data table: both addColumn<Edit> and QFETCH need the
// type known to the meta-object system, so this has to stand before they are used.
Q_DECLARE_METATYPE(Edit)

class PublicationTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void publishingRecordsTheMomentAndUndoes();
    void aSeasonThatDoesNotStandIsNotPublished();
    // Qt Test calls the slot ending in _data first, then runs the slot of the same name once for
    // each row it added.
    void editsOfAPublishedCalendar_data();
    void editsOfAPublishedCalendar();
    void redrawAsksWithTheCountFirst_data();
    void redrawAsksWithTheCountFirst();
};

namespace {

// Four clubs, one leg: six matches on three matchdays.
void PublishFourClubs(MainWindow& window) {
    // The clubs are typed into the window and the preview awaited before publishing, so the
    // command acts on a calendar already planned. QVERIFY leaves by a plain return, so this helper
    // must stay void.
    test::TypeTeams(window, {"Ancona", "Bari", "Como", "Dolo"});
    QVERIFY(test::WaitForPreview(window));
    window.publication()->publishAction()->trigger();
    QVERIFY(window.document()->asked().publication.Published());
}

void AddTeam(MainWindow& window) { test::TypeTeams(window, {"Empoli"}); }
// Index 1 asks for the return leg; once the redraw is accepted, the document holds it as
// ReturnLeg::kMirrored.
void BothLegs(MainWindow& window) { window.settingsPage()->ui().legsCombo->setCurrentIndex(1); }
void Classic(MainWindow& window) { window.settingsPage()->ui().methodCombo->setCurrentIndex(1); }
void Rename(MainWindow& window) {
    // Row 1 is Bari, the second club typed. Writing through the list's model changes the name in
    // place, so the club is neither removed nor added.
    QAbstractItemModel& teams = *window.teamsPage()->ui().teamList->model();
    teams.setData(teams.index(1, 0), QStringLiteral("Bergamo"));
}
void NameTheChampionship(MainWindow& window) {
    QTest::keyClicks(window.settingsPage()->ui().nameEdit, "Allievi");
}

}  // namespace

void PublicationTest::publishingRecordsTheMomentAndUndoes() {
    MainWindow window;
    const QDateTime before = QDateTime::currentDateTimeUtc();
    PublishFourClubs(window);
    const season::SeasonSpec& asked = window.document()->asked();
    // The second of slack allows for a moment kept in whole seconds: published at 10:00:00.9 and
    // kept as 10:00:00, it would fall before a `before` of 10:00:00.7.
    QVERIFY(*asked.publication.moment >= before.addSecs(-1));
    QVERIFY(*asked.publication.moment <= QDateTime::currentDateTimeUtc());
    // Publishing is not itself a change; the list gets its first entry when the published calendar
    // is redrawn.
    QVERIFY(asked.publication.changes.empty());
    // Published once: the command is done.
    QVERIFY(!window.publication()->publishAction()->isEnabled());
    // Publication is a single undo step: one undo withdraws it and enables the command again, one
    // redo brings it back.
    window.document()->undoStack()->undo();
    QVERIFY(!window.document()->asked().publication.Published());
    QVERIFY(window.publication()->publishAction()->isEnabled());
    window.document()->undoStack()->redo();
    QVERIFY(window.document()->asked().publication.Published());
}

void PublicationTest::aSeasonThatDoesNotStandIsNotPublished() {
    MainWindow window;
    // One club has nobody to play, so no calendar can stand and the command must answer with a
    // message instead of publishing.
    test::TypeTeams(window, {"Ancona"});
    QVERIFY(test::WaitForPreview(window));
    QString message;
    // Set up before the trigger, because the message appears while trigger() runs and its text is
    // read straight after.
    test::AnswerNextMessage(QString(), &message);
    window.publication()->publishAction()->trigger();
    QVERIFY2(message.startsWith(QStringLiteral("Il calendario non si può pubblicare: ")),
             qPrintable(message));
    QVERIFY(!window.document()->asked().publication.Published());
}

void PublicationTest::editsOfAPublishedCalendar_data() {
    QTest::addColumn<Edit>("edit");
    // Empty: the edit is made.
    QTest::addColumn<QString>("refusal");
    // The refusal is compared as the start of the bar's text, so a row may stop before the count.
    // The function is wrapped in Edit because the value's type must match the column's.
    QTest::newRow("a team added") << Edit(AddTeam)
        << "Il calendario è pubblicato: cambiare le squadre che vi partecipano lo disegnerebbe "
           "di nuovo e cambierebbe";
    // Four clubs over one leg play 4 x 3 / 2 = 6 matches, so this count says that the whole
    // calendar would change.
    QTest::newRow("the return leg") << Edit(BothLegs)
        << "Il calendario è pubblicato: cambiare i gironi lo disegnerebbe di nuovo e "
           "cambierebbe 6 partite su 6.";
    QTest::newRow("the method") << Edit(Classic)
        << "Il calendario è pubblicato: cambiare il metodo";
    // Names take no part in drawing the calendar, so these edits go through even after
    // publication.
    QTest::newRow("a club renamed") << Edit(Rename) << QString();
    QTest::newRow("the championship named") << Edit(NameTheChampionship) << QString();
}

void PublicationTest::editsOfAPublishedCalendar() {
    QFETCH(Edit, edit);
    QFETCH(QString, refusal);
    MainWindow window;
    PublishFourClubs(window);
    // A copy, not a reference: it has to keep the published state while the edit acts on the
    // document.
    const season::SeasonSpec published = window.document()->asked();
    const int steps = window.document()->undoStack()->count();
    edit(window);
    RefusedEditBar& bar = *window.refusedEditBar();
    // An accepted edit leaves nothing waiting, so the bar stays hidden and there is nothing to
    // redraw.
    if (refusal.isEmpty()) {
        QVERIFY(window.document()->asked() != published);
        QVERIFY(bar.isHidden());
        QVERIFY(!window.publication()->redrawAction()->isEnabled());
        return;
    }
    QCOMPARE(window.document()->asked(), published);
    // A refused edit must not leave a step on the undo stack, or the next undo would appear to do
    // nothing.
    QCOMPARE(window.document()->undoStack()->count(), steps);
    QVERIFY2(bar.label()->text().startsWith(refusal), qPrintable(bar.label()->text()));
    QVERIFY(!bar.isHidden());
    QVERIFY(window.publication()->redrawAction()->isEnabled());
    // The pages show the season as it still is.
    QCOMPARE(window.settingsPage()->ui().legsCombo->currentIndex(), 0);
    // The edit had already moved one of these controls, for instance the method to index 1, so the
    // page must be set back to the document's value.
    QCOMPARE(window.settingsPage()->ui().methodCombo->currentIndex(), 0);
    QCOMPARE(window.teamsPage()->ui().teamList->model()->rowCount(), 4);
    // Undoing a step leaves nothing refused to make.
    window.document()->undoStack()->undo();
    // The last step is the publication itself, so after this undo no published calendar is left to
    // protect.
    QVERIFY(bar.isHidden());
    QVERIFY(!window.publication()->redrawAction()->isEnabled());
}

void PublicationTest::redrawAsksWithTheCountFirst_data() {
    QTest::addColumn<QString>("answer");
    QTest::newRow("redrawn") << "Ridisegna";
    QTest::newRow("not redrawn") << "Annulla";
}

void PublicationTest::redrawAsksWithTheCountFirst() {
    QFETCH(QString, answer);
    MainWindow window;
    PublishFourClubs(window);
    const season::SeasonSpec published = window.document()->asked();
    // Refused at this point, but kept: the bar's button offers to make this same edit.
    BothLegs(window);
    QString question;
    test::AnswerNextMessage(answer, &question);
    window.refusedEditBar()->button()->click();
    QCOMPARE(question, QStringLiteral("Ridisegnare il calendario pubblicato? Cambierebbero 6 "
                                      "partite su 6, e le variazioni registrate finora non "
                                      "varrebbero più."));
    const season::SeasonSpec& asked = window.document()->asked();
    // Declining leaves the season as published and the refused edit still on offer, so the user
    // can change their mind.
    if (answer == QStringLiteral("Annulla")) {
        QCOMPARE(asked, published);
        QVERIFY(window.publication()->redrawAction()->isEnabled());
        return;
    }
    QCOMPARE(asked.returnLeg, ReturnLeg::kMirrored);
    // A redraw keeps the moment of first publication and adds a change beside it, with the number
    // of matches it moved.
    QCOMPARE(asked.publication.moment, published.publication.moment);
    QCOMPARE(asked.publication.changes.size(), std::size_t{1});
    QCOMPARE(asked.publication.changes.back().kind, season::ChangeKind::kRedrawn);
    QCOMPARE(asked.publication.changes.back().matches, 6);
    QVERIFY(window.refusedEditBar()->isHidden());
    QCOMPARE(window.settingsPage()->ui().legsCombo->currentIndex(), 1);
    // The edit and the record of the redraw form one step, so a single undo restores the published
    // season whole.
    window.document()->undoStack()->undo();
    QCOMPARE(window.document()->asked(), published);
}

QTEST_MAIN(PublicationTest)
#include "PublicationTest.moc"
