// Undo and redo of the season window's edits: each step goes back to the
// SeasonSpec before it, typing in one field is one step, and the window's
// modified mark follows the undo stack's saved point.

#include <QStandardPaths>
#include <QTest>
#include <QTemporaryDir>
#include <QUndoStack>

#include "ConstraintsPage.h"
#include "MainWindow.h"
#include "SeasonDocument.h"
#include "SeasonFiles.h"
#include "SettingsPage.h"
#include "TeamsPage.h"
#include "WindowFixture.h"

using namespace sferandi;
using namespace sferandi::stagione;
using Kind = season::SeasonConstraint::Kind;

// The tests share no state: each one makes its own window, and with it an undo stack that starts
// empty.
class UndoTest : public QObject {
    Q_OBJECT

private slots:
    // Has to run before the first window is made: it turns the standard locations to test folders,
    // away from the user's own.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void everyStepUndoesAndRedoes();
    void typingOneFieldIsOneStep();
    void typingTheChampionshipsNameKeepsItTrimmedAndIsOneStep();
    void modifiedMarkFollowsTheSavedPoint();
    void undoKeysInAFieldUndoTheSeason_data();
    void undoKeysInAFieldUndoTheSeason();
    void undoKeysInATypedNameUndoTheTyping();
};

// A field of the window whose every keystroke is the season's at once, and
// what to type there.
using FieldOf = QWidget* (*)(MainWindow&);
// A row of the table exists before its test has made a window, so it holds a function that finds
// the field, not the field itself. As a metatype the function pointer can be a column.
Q_DECLARE_METATYPE(FieldOf)

void UndoTest::everyStepUndoesAndRedoes() {
    MainWindow window;
    SeasonDocument& document = *window.document();
    QUndoStack& stack = *document.undoStack();
    // The first entry is the season before any step, and entry i is the season after step i.
    std::vector<season::SeasonSpec> states{document.asked()};
    // Each entry must leave exactly one step on the undo stack, so team names are typed one at a
    // time. Others take several changes for their one step: seven keystrokes for "Allievi", a new
    // row and two cell edits for the shared ground.
    const std::vector<std::function<void()>> steps = {
        [&] { test::TypeTeams(window, {"Ancona"}); },
        [&] { test::TypeTeams(window, {"Bari"}); },
        [&] { test::TypeTeams(window, {"Como"}); },
        [&] { window.settingsPage()->ui().legsCombo->setCurrentIndex(2); },
        [&] { QTest::keyClicks(window.settingsPage()->ui().nameEdit, "Allievi"); },
        [&] { window.settingsPage()->draw(); },
        [&] { test::AddConstraint(window, {Kind::kSharedGround, 0, 1, std::nullopt}); },
        [&] {
            window.teamsPage()->ui().teamList->setCurrentIndex(
                window.teamsPage()->ui().teamList->model()->index(0, 0));
            QString question;
            // Set up before the click, because the answer comes from the event loop while the
            // click is still being handled. The team removed has the shared ground added above,
            // and one undo must bring both back.
            test::AnswerNextMessage(QStringLiteral("Rimuovi"), &question);
            window.teamsPage()->ui().removeButton->click();
        },
    };
    for (const auto& step : steps) {
        step();
        // A step that changed nothing would leave two equal states side by side, and the
        // comparisons below could not tell an undo between them from none.
        QVERIFY(document.asked() != states.back());
        states.push_back(document.asked());
    }
    QCOMPARE(stack.count(), static_cast<int>(steps.size()));
    // Starts one before the end because the last state is the current one: eight steps give nine
    // states and eight undos, down to the empty season.
    for (auto state = states.rbegin() + 1; state != states.rend(); ++state) {
        stack.undo();
        QCOMPARE(document.asked(), *state);
    }
    // The undos ended at states[0], so the first redo must give states[1].
    for (std::size_t i = 1; i < states.size(); ++i) {
        stack.redo();
        QCOMPARE(document.asked(), states[i]);
    }
    // The preview follows the undo like any edit.
    stack.undo();
    QVERIFY(test::WaitForPreview(window));
}

void UndoTest::typingOneFieldIsOneStep() {
    MainWindow window;
    test::TypeTeams(window, {"Ancona", "Bari"});
    QUndoStack& stack = *window.document()->undoStack();
    const int before = stack.count();
    // Five keystrokes, each changing the seed: 9, 98, 987 and so on. They must merge into one
    // step.
    QTest::keyClicks(window.settingsPage()->ui().seedEdit, "98765");
    QCOMPARE(window.document()->asked().seed, std::optional<std::uint64_t>(98765));
    QCOMPARE(stack.count(), before + 1);
    stack.undo();
    // A single undo goes back past all five digits, to a season with no draw at all rather than
    // one with a shorter seed.
    QVERIFY(!window.document()->asked().draw);
    QCOMPARE(window.settingsPage()->ui().seedEdit->text(), QString());
}

void UndoTest::typingTheChampionshipsNameKeepsItTrimmedAndIsOneStep() {
    MainWindow window;
    test::TypeTeams(window, {"Ancona", "Bari"});
    QUndoStack& stack = *window.document()->undoStack();
    const int before = stack.count();
    QLineEdit* field = window.settingsPage()->ui().nameEdit;
    QTest::keyClicks(field, " Allievi provinciali 2027/28 ");
    // The season gets the name without its outer blanks, while those within it stay.
    QCOMPARE(window.document()->asked().name, std::string("Allievi provinciali 2027/28"));
    // The blanks typed stay in the field while the user types on.
    QCOMPARE(field->text(), QStringLiteral(" Allievi provinciali 2027/28 "));
    // The first and last blanks leave the trimmed name as it was, so they must add no step of
    // their own.
    QCOMPARE(stack.count(), before + 1);
    stack.undo();
    QCOMPARE(window.document()->asked().name, std::string());
    QCOMPARE(field->text(), QString());
    stack.redo();
    // Redo fills the field from the season, which never held the outer blanks, so they do not come
    // back.
    QCOMPARE(field->text(), QStringLiteral("Allievi provinciali 2027/28"));
    // A name can be at most as long as a team's.
    QCOMPARE(field->maxLength(), 255);
}

void UndoTest::modifiedMarkFollowsTheSavedPoint() {
    QTemporaryDir folder;
    MainWindow window;
    window.show();
    QVERIFY(!window.isWindowModified());
    test::TypeTeams(window, {"Ancona", "Bari"});
    QVERIFY(window.isWindowModified());
    const QString path = folder.filePath("lega.sferandi");
    // An empty string means that the save succeeded; otherwise it is the message for the user.
    QCOMPARE(window.files()->save(path), QString());
    QVERIFY(!window.isWindowModified());
    QCOMPARE(window.windowFilePath(), path);
    test::TypeTeams(window, {"Como"});
    QVERIFY(window.isWindowModified());
    // Undoing "Como" brings the stack back to the index marked at the save, so the mark goes
    // without a second save.
    window.document()->undoStack()->undo();
    QVERIFY(!window.isWindowModified());
}

void UndoTest::undoKeysInAFieldUndoTheSeason_data() {
    QTest::addColumn<FieldOf>("fieldOf");
    QTest::addColumn<QString>("typed");
    // The lambdas capture nothing, so they convert to the plain function pointer. The explicit
    // FieldOf gives the row the exact type of its column.
    QTest::newRow("championship's name")
        << FieldOf([](MainWindow& w) -> QWidget* { return w.settingsPage()->ui().nameEdit; })
        << "Allievi";
    QTest::newRow("seed")
        << FieldOf([](MainWindow& w) -> QWidget* { return w.settingsPage()->ui().seedEdit; })
        << "4242";
    QTest::newRow("cadence")
        << FieldOf([](MainWindow& w) -> QWidget* { return w.settingsPage()->ui().cadenceSpin; })
        << "3";
}

void UndoTest::undoKeysInAFieldUndoTheSeason() {
    QFETCH(FieldOf, fieldOf);
    QFETCH(QString, typed);
    MainWindow window;
    window.show();
    window.activateWindow();
    // A widget gets keyboard focus only in an active window, so this wait comes before the focus
    // checks.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    test::TypeTeams(window, {"Ancona", "Bari"});
    window.settingsPage()->ui().datesGroup->setChecked(true);
    // The field must be on the visible tab, since a hidden widget cannot take the focus.
    window.ui().editorTabs->setCurrentIndex(1);
    QWidget* field = fieldOf(window);
    field->setFocus();
    QTRY_VERIFY(field->hasFocus());
    // Selects what the field shows, so that the typed text replaces it instead of joining it.
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, typed);
    // The season's last step is another field's: the keys undo that one,
    // not the typing here.
    const season::SeasonSpec typedSeason = window.document()->asked();
    window.settingsPage()->ui().legsCombo->setCurrentIndex(1);
    const season::SeasonSpec bothLegs = window.document()->asked();
    QVERIFY(bothLegs != typedSeason);
    QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
    // The first Ctrl+Z takes back the legs, though the focus is in a field with typing of its own;
    // the second takes back that typing. A field that handled the key itself would get this order
    // wrong.
    QCOMPARE(window.document()->asked(), typedSeason);
    QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(window.document()->asked() != typedSeason);
    QTest::keyClick(field, Qt::Key_Y, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Y, Qt::ControlModifier);
    // Two redos bring back the typing and then the legs, the reverse of the undos.
    QCOMPARE(window.document()->asked(), bothLegs);
}

void UndoTest::undoKeysInATypedNameUndoTheTyping() {
    MainWindow window;
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    test::TypeTeams(window, {"Ancona", "Bari"});
    QLineEdit* field = window.teamsPage()->ui().nameEdit;
    // The test does not set the focus itself; the window must have it in the team field.
    QTRY_VERIFY(field->hasFocus());
    // A name not yet added is the field's own: Ctrl+Z takes the typing back.
    QTest::keyClicks(field, "Como");
    const season::SeasonSpec two = window.document()->asked();
    QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(field->text(), QString());
    // Taking back text that was never added must not touch the season.
    QCOMPARE(window.document()->asked(), two);
    // With the field empty, the season's last step goes.
    QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
    // Each name entered was a step of its own, so Bari goes and Ancona stays.
    QCOMPARE(window.document()->asked().teams, std::vector<std::string>{"Ancona"});
}

QTEST_MAIN(UndoTest)
#include "UndoTest.moc"
