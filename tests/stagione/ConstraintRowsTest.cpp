// The Vincoli page's rows as the user fills them: a new row changes
// nothing (no step to undo, the same calendar) until its team and value are
// chosen, then it is one step; a row that repeats another, or a club that
// shares a ground with itself, is refused with the row's number and the
// season is left as it was.

#include <QApplication>
#include <QStandardPaths>
#include <QTest>
#include <QUndoStack>

#include "ConstraintsModel.h"
#include "ConstraintsPage.h"
#include "MainWindow.h"
#include "SeasonDocument.h"
#include "WindowFixture.h"

using namespace sferandi;
using namespace sferandi::stagione;
using Kind = season::SeasonConstraint::Kind;
using Constraint = season::SeasonConstraint;

// Drives the constraints page and its model in a real MainWindow, then compares the document's
// whole SeasonSpec with the one expected. Both tests are table-driven: a _data slot supplies the
// starting season or the typed constraint, and the test slot of the same name runs once per row. A
// new row is entered in a fixed order: pick the kind in the combo, add the row, set its team, then
// its value. Declaring the two season types as metatypes lets them travel through the QTest
// columns.
Q_DECLARE_METATYPE(Constraint)
Q_DECLARE_METATYPE(season::SeasonSpec)

class ConstraintRowsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void newRowChangesNothingUntilComplete_data();
    void newRowChangesNothingUntilComplete();
    void refusedRows_data();
    void refusedRows();
};

namespace {

// Team indices in the constraints count from 0 in this list, so 0 is Ancona and 3 is Dervio, while
// matchdays count from 1.
season::SeasonSpec FourTeams(std::vector<Constraint> constraints) {
    season::SeasonSpec asked = SeasonDocument::nothingAsked();
    asked.teams = {"Ancona", "Bari", "Como", "Dervio"};
    asked.constraints = std::move(constraints);
    return asked;
}

// Turns a kind into its position in ConstraintsModel::kinds(), used as the combo index, so the
// combo must list the kinds in that same order. A kind not in the list would give kinds().size(),
// one past the last entry.
int KindRow(Kind kind) {
    const auto& kinds = ConstraintsModel::kinds();
    return static_cast<int>(std::find(kinds.begin(), kinds.end(), kind) - kinds.begin());
}

}  // namespace

void ConstraintRowsTest::newRowChangesNothingUntilComplete_data() {
    QTest::addColumn<Constraint>("added");
    QTest::addColumn<QVariant>("value");
    // For a shared ground the value is another team's index, here Como.
    QTest::newRow("shared ground") << Constraint{Kind::kSharedGround, 0, 2, std::nullopt}
                                   << QVariant(2);
    // The matchday is passed as text, so the model has to turn "2" into the number 2 for the final
    // comparison to hold.
    QTest::newRow("away on a matchday") << Constraint{Kind::kAway, 1, 2, std::nullopt}
                                        << QVariant("2");
    QTest::newRow("fixed number") << Constraint{Kind::kNumber, 2, 3, std::nullopt} << QVariant(3);
}

void ConstraintRowsTest::newRowChangesNothingUntilComplete() {
    QFETCH(Constraint, added);
    QFETCH(QVariant, value);
    MainWindow window;
    // One complete constraint is already there, so the added row lands at index 1.
    const season::SeasonSpec before = FourTeams({{Kind::kHome, 3, 1, std::nullopt}});
    window.document()->reset(before, QString());
    QUndoStack& stack = *window.document()->undoStack();
    ConstraintsPage& page = *window.constraintsPage();
    ConstraintsModel& model = *page.model();

    page.ui().kindCombo->setCurrentIndex(KindRow(added.kind));
    page.addConstraint();
    // The model shows two rows while the document still holds one constraint: the unfinished row
    // exists only on the page's side.
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(model.data(model.index(1, ConstraintsModel::kKind), Qt::DisplayRole).toString(),
             ConstraintsModel::kindText(added.kind));
    QCOMPARE(window.document()->asked(), before);
    QCOMPARE(stack.count(), 0);
    QVERIFY(test::WaitForPreview(window));

    // Accepted by the model, yet the row still lacks its value, so neither the season nor the undo
    // stack may move.
    QVERIFY(model.setData(model.index(1, ConstraintsModel::kTeam), added.team));
    QCOMPARE(window.document()->asked(), before);
    QCOMPARE(stack.count(), 0);

    QVERIFY(model.setData(model.index(1, ConstraintsModel::kValue), value));
    season::SeasonSpec after = before;
    after.constraints.push_back(added);
    QCOMPARE(window.document()->asked(), after);
    QCOMPARE(stack.count(), 1);
    QCOMPARE(model.rowCount(), 2);
    // A single undo must take back kind, team and value together.
    stack.undo();
    QCOMPARE(window.document()->asked(), before);
}

void ConstraintRowsTest::refusedRows_data() {
    QTest::addColumn<season::SeasonSpec>("asked");
    QTest::addColumn<int>("row");  // the row edited; past the last, a new one
    QTest::addColumn<Constraint>("typed");
    QTest::addColumn<QString>("sentence");
    // With two constraints present, row 2 in the cases below means a new row, which the messages
    // call "Riga 3" because they count from 1.
    const season::SeasonSpec two = FourTeams(
        {{Kind::kSharedGround, 0, 1, std::nullopt}, {Kind::kHome, 2, 1, std::nullopt}});
    QTest::newRow("a club sharing a ground with itself")
        << two << 2 << Constraint{Kind::kSharedGround, 3, 3, std::nullopt}
        << "Riga 3: una squadra non può avere il campo in comune con se stessa; scegliete "
           "un'altra squadra.";
    QTest::newRow("a row said again")
        << two << 2 << Constraint{Kind::kHome, 2, 1, std::nullopt}
        << "Riga 3: la riga 2 dice già lo stesso vincolo.";
    // Sharing a ground is symmetric: teams 1 and 0 repeat row 1's teams 0 and 1.
    QTest::newRow("a shared ground said the other way round")
        << two << 2 << Constraint{Kind::kSharedGround, 1, 0, std::nullopt}
        << "Riga 3: la riga 1 dice già lo stesso vincolo.";
    // The second row differs from the first only in its team, so changing team 3 to 2 is enough to
    // make a duplicate.
    QTest::newRow("a row changed into another")
        << FourTeams({{Kind::kHome, 2, 1, std::nullopt}, {Kind::kHome, 3, 1, std::nullopt}}) << 1
        << Constraint{Kind::kHome, 2, 1, std::nullopt}
        << "Riga 2: la riga 1 dice già lo stesso vincolo.";
}

void ConstraintRowsTest::refusedRows() {
    QFETCH(season::SeasonSpec, asked);
    QFETCH(int, row);
    QFETCH(Constraint, typed);
    QFETCH(QString, sentence);
    MainWindow window;
    window.document()->reset(asked, QString());
    ConstraintsPage& page = *window.constraintsPage();
    ConstraintsModel& model = *page.model();
    if (row >= static_cast<int>(asked.constraints.size())) {
        page.ui().kindCombo->setCurrentIndex(KindRow(typed.kind));
        page.addConstraint();
        // The row is still incomplete here, so the refusal is expected only from the value set
        // next.
        model.setData(model.index(row, ConstraintsModel::kTeam), typed.team);
        QVERIFY(!model.setData(model.index(row, ConstraintsModel::kValue), typed.value));
    } else {
        // An existing row already has its value, so the team edit itself must be refused.
        QVERIFY(!model.setData(model.index(row, ConstraintsModel::kTeam), typed.team));
    }
    QCOMPARE(window.document()->asked(), asked);
    QCOMPARE(page.ui().messageLabel->text(), sentence);
    // The preview that follows leaves the reason in place.
    QVERIFY(test::WaitForPreview(window));
    // Lets events still queued after the preview run, so a late update that cleared the label
    // would be caught.
    QApplication::processEvents();
    QCOMPARE(page.ui().messageLabel->text(), sentence);
}

QTEST_MAIN(ConstraintRowsTest)
#include "ConstraintRowsTest.moc"
