// "&Aggiungi" and "&Elimina": the input dialog, trimming, the sorted list,
// the limit of eight teams, and the confirmed deletion.

#include <QTest>

#include "MainWindowBoxes.h"
#include "MainWindowFixture.h"

namespace sferandi::testing {

// Tests click the form's two buttons while a DialogScript supplies the answers and records the
// dialogs, then compare the team list and the record with what is expected. The script has to
// exist before the first click. Whole lists are compared, so a test relies on starting with no
// teams.
class RosterCommandsTest : public MainWindowFixture {
    Q_OBJECT

private slots:
    void addAsksForTheNameUnderTheTitle();
    void addStoresTheTrimmedName_data();
    void addStoresTheTrimmedName();
    void blankOrCancelledNameAddsNothing_data();
    void blankOrCancelledNameAddsNothing();
    void namesEnteredInReverseAreListedInOrder();
    void aNameEnteredTwiceIsTwoTeams();
    void eighthTeamIsAcceptedThenTheLimitRefusesWithoutDialog();
    void deleteIsRefusedOrAskedAndOnlyYesDeletes_data();
    void deleteIsRefusedOrAskedAndOnlyYesDeletes();
    void afterDeletingNothingIsSelected();
};

void RosterCommandsTest::addAsksForTheNameUnderTheTitle() {
    DialogScript dialogs;
    Form().ButtonAggiungi->click();
    // The one-element list also fails the test if the dialog comes up twice.
    const InputBoxCall asked{QStringLiteral("Sferandi"),
                             QStringLiteral("Inserire il nome della squadra da aggiungere:"), QString()};
    QCOMPARE(dialogs.InputBoxes(), QList<InputBoxCall>{asked});
}

void RosterCommandsTest::addStoresTheTrimmedName_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::newRow("spaces around") << "  Roma  " << "Roma";
    QTest::newRow("tabs and line ends around") << "\tLazio\r\n" << "Lazio";
    QTest::newRow("spaces inside stay") << " Hellas  Verona " << "Hellas  Verona";
    // QString::trimmed() would strip U+00A0 as well, so it cannot stand in for the trimming
    // expected here.
    QTest::newRow("no-break spaces stay") << QStringLiteral("\u00A0Inter\u00A0") << QStringLiteral("\u00A0Inter\u00A0");
    QTest::newRow("markup stays as typed") << "<b>Roma</b>" << "<b>Roma</b>";
}

void RosterCommandsTest::addStoresTheTrimmedName() {
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    DialogScript dialogs;
    AddTeams(dialogs, {typed});
    QCOMPARE(Teams(), QStringList{stored});
    // The list on the form is checked as well as Teams(), so a name altered on its way to the
    // display is noticed.
    QCOMPARE(Form().ListBoxSquadre->item(0)->text(), stored);
    QVERIFY(dialogs.MessageBoxes().isEmpty());
}

void RosterCommandsTest::blankOrCancelledNameAddsNothing_data() {
    QTest::addColumn<QString>("answer");
    QTest::newRow("cancelled (the empty default)") << "";
    QTest::newRow("spaces") << "    ";
    // The \x01 is not white space to Qt, yet it must go too: trimming by white space alone would
    // leave a one-character name and add a team.
    QTest::newRow("control characters") << "\t\r\n\x01 ";
}

void RosterCommandsTest::blankOrCancelledNameAddsNothing() {
    QFETCH(QString, answer);
    DialogScript dialogs;
    // Bari goes in first, so the row also shows that a blank answer leaves the existing list as it
    // was.
    AddTeams(dialogs, {"Bari", answer});
    QCOMPARE(Teams(), QStringList{"Bari"});
    QVERIFY(dialogs.MessageBoxes().isEmpty());
}

void RosterCommandsTest::namesEnteredInReverseAreListedInOrder() {
    DialogScript dialogs;
    AddTeams(dialogs, {"Udinese", "Torino", "napoli", "Milan", "Città", "Citta", "atalanta"});
    // Case does not decide the order: by character code "atalanta" and "napoli" would follow
    // "Udinese". An accent does break a tie, since "Citta" comes before "Città" although it was
    // entered after it.
    QCOMPARE(Teams(), (QStringList{"atalanta", "Citta", "Città", "Milan", "napoli", "Torino", "Udinese"}));
}

void RosterCommandsTest::aNameEnteredTwiceIsTwoTeams() {
    DialogScript dialogs;
    AddTeams(dialogs, {"Roma", "Lazio", "Roma"});
    QCOMPARE(Teams(), (QStringList{"Lazio", "Roma", "Roma"}));
}

void RosterCommandsTest::eighthTeamIsAcceptedThenTheLimitRefusesWithoutDialog() {
    DialogScript dialogs;
    AddTeams(dialogs, {"A", "B", "C", "D", "E", "F", "G"});
    AddTeams(dialogs, {"H"});
    QCOMPARE(Teams().size(), 8);
    // One input dialog per team: the eighth click still asks, as the limit is met only with eight
    // teams already in the list.
    QCOMPARE(dialogs.InputBoxes().size(), 8);
    QVERIFY(dialogs.MessageBoxes().isEmpty());

    AddTeams(dialogs, {"I"});
    // Still eight: the ninth click is refused before asking, so the name "I" is never requested.
    QCOMPARE(dialogs.InputBoxes().size(), 8);
    QCOMPARE(dialogs.ShownBoxes(), QList<BoxCall>{boxes::TeamLimit()});
    QCOMPARE(Teams(), (QStringList{"A", "B", "C", "D", "E", "F", "G", "H"}));
}

void RosterCommandsTest::deleteIsRefusedOrAskedAndOnlyYesDeletes_data() {
    QTest::addColumn<int>("selected");  // -1: none, as adding leaves the list
    QTest::addColumn<int>("answer");
    QTest::addColumn<BoxCall>("box");
    QTest::addColumn<QStringList>("teams");
    // The answer to the refusal is whatever OK gives: it deletes nothing.
    QTest::newRow("no team selected") << -1 << platform::IDOK << boxes::NoSelection()
                                      << QStringList{"Bari", "Lecce", "Parma"};
    // Index 1 counts in the sorted list Bari, Lecce, Parma, so Lecce is the team at stake in the
    // three rows that select one.
    QTest::newRow("Yes") << 1 << platform::IDYES << boxes::DeleteQuestion() << QStringList{"Bari", "Parma"};
    QTest::newRow("No") << 1 << platform::IDNO << boxes::DeleteQuestion() << QStringList{"Bari", "Lecce", "Parma"};
    QTest::newRow("Cancel") << 1 << platform::IDCANCEL << boxes::DeleteQuestion() << QStringList{"Bari", "Lecce", "Parma"};
}

void RosterCommandsTest::deleteIsRefusedOrAskedAndOnlyYesDeletes() {
    QFETCH(int, selected);
    QFETCH(int, answer);
    QFETCH(BoxCall, box);
    QFETCH(QStringList, teams);
    DialogScript dialogs;
    AddTeams(dialogs, {"Parma", "Lecce", "Bari"});
    // With -1 the selection is left alone instead of being cleared, so that row also checks that
    // adding teams selects none of them.
    if (selected >= 0) {
        Form().ListBoxSquadre->SetItemIndex(selected);
    }
    // The answer is queued first, because the box comes up during the click.
    dialogs.AnswerMessageBox(answer);
    Form().ButtonElimina->click();
    QCOMPARE(dialogs.ShownBoxes(), QList<BoxCall>{box});
    QCOMPARE(Teams(), teams);
}

void RosterCommandsTest::afterDeletingNothingIsSelected() {
    DialogScript dialogs;
    AddTeams(dialogs, {"Bari", "Lecce", "Parma"});
    Form().ListBoxSquadre->SetItemIndex(0);
    dialogs.AnswerMessageBox(platform::IDYES);
    Form().ButtonElimina->click();
    QCOMPARE(Form().ListBoxSquadre->ItemIndex(), -1);
    // Lecce has moved up to index 0. Had the selection stayed on that row, this second click would
    // ask to delete Lecce instead of reporting that nothing is selected.
    Form().ButtonElimina->click();
    QCOMPARE(dialogs.ShownBoxes(), (QList<BoxCall>{boxes::DeleteQuestion(), boxes::NoSelection()}));
    QCOMPARE(Teams(), (QStringList{"Lecce", "Parma"}));
}

}  // namespace sferandi::testing

// The macro defines main, which must be in the global namespace, hence the qualified class name.
QTEST_MAIN(sferandi::testing::RosterCommandsTest)
#include "RosterCommandsTest.moc"
