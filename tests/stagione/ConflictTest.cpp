// Constraints that cannot all hold: the rows of the smallest clashing set
// are highlighted with a sentence naming them and what each asks, the rest of the table is
// left alone, no box opens, and the highlight goes once a row is removed.

#include <QStandardPaths>
#include <QTest>

#include "ConstraintsModel.h"
#include "ConstraintsPage.h"
#include "MainWindow.h"
#include "PreviewPane.h"
#include "SeasonDocument.h"
#include "WindowFixture.h"

using namespace sferandi;
using namespace sferandi::stagione;
using Kind = season::SeasonConstraint::Kind;

class ConflictTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void clashingRowsAreHighlighted();
    void aRowWrongInItselfIsHighlighted();
};

namespace {

void Add(MainWindow& window, season::SeasonConstraint constraint) {
    window.document()->edit(QStringLiteral("Aggiungi vincolo"),
                            [&](season::SeasonSpec& asked) { asked.constraints.push_back(constraint); });
}

bool Highlighted(ConstraintsModel& model, int row) {
    return model.data(model.index(row, ConstraintsModel::kKind), Qt::BackgroundRole).isValid();
}

}  // namespace

void ConflictTest::clashingRowsAreHighlighted() {
    MainWindow window;
    test::TypeTeams(window, {"Ancona", "Bari", "Como", "Dervio"});
    // Two clubs on one ground cannot both be at home on the first matchday.
    Add(window, {Kind::kAway, 2, 2, std::nullopt});
    Add(window, {Kind::kHome, 0, 1, std::nullopt});
    Add(window, {Kind::kHome, 1, 1, std::nullopt});
    Add(window, {Kind::kSharedGround, 0, 1, std::nullopt});
    QVERIFY(test::WaitForPreview(window));

    ConstraintsModel& model = *window.constraintsPage()->model();
    const std::vector<std::size_t> clash{1, 2, 3};
    QCOMPARE(model.highlighted(), clash);
    QVERIFY(!Highlighted(model, 0));
    for (int row = 1; row <= 3; ++row) {
        QVERIFY(Highlighted(model, row));
        QVERIFY(model.data(model.index(row, ConstraintsModel::kValue), Qt::ToolTipRole)
                    .toString()
                    .contains("2, 3 e 4"));
    }
    const QString sentence = window.constraintsPage()->ui().messageLabel->text();
    QVERIFY2(sentence.contains("righe 2, 3 e 4"), qPrintable(sentence));
    // Each row's rule, in words.
    for (const char* rule : {"riga 2: Ancona in casa alla giornata 1",
                             "riga 3: Bari in casa alla giornata 1",
                             "riga 4: Ancona e Bari hanno il campo in comune"}) {
        QVERIFY2(sentence.contains(QString::fromUtf8(rule)), qPrintable(sentence));
    }
    QVERIFY2(!sentence.contains("Como"), qPrintable(sentence));
    QVERIFY(!window.previewPane()->preview()->season);
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    QVERIFY(window.constraintsPage()->isEnabled());

    // Without the shared ground the rest holds.
    window.constraintsPage()->ui().constraintTable->setCurrentIndex(model.index(3, 0));
    window.constraintsPage()->removeCurrent();
    QVERIFY(test::WaitForPreview(window));
    QVERIFY(model.highlighted().empty());
    QVERIFY(!Highlighted(model, 1));
    QVERIFY(window.previewPane()->preview()->season);
}

void ConflictTest::aRowWrongInItselfIsHighlighted() {
    MainWindow window;
    test::TypeTeams(window, {"Ancona", "Bari", "Como", "Dervio"});
    Add(window, {Kind::kHome, 0, 1, std::nullopt});
    Add(window, {Kind::kAway, 1, 9, std::nullopt});  // 3 matchdays only
    QVERIFY(test::WaitForPreview(window));
    ConstraintsModel& model = *window.constraintsPage()->model();
    QCOMPARE(model.highlighted(), std::vector<std::size_t>{1});
    QCOMPARE(window.constraintsPage()->ui().messageLabel->text(),
             QStringLiteral("Nel vincolo della riga 2 la giornata deve essere da 1 a 3."));
}

QTEST_MAIN(ConflictTest)
#include "ConflictTest.moc"
