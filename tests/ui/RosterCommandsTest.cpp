// "&Aggiungi" and "&Elimina": the input dialog, trimming, the sorted list,
// the limit of eight teams, and the confirmed deletion.

#include <QTest>

#include <optional>

#include "MainWindowFixture.h"

using namespace sferandi;
using namespace sferandi::platform;
using sferandi::testing::DialogScript;
using sferandi::testing::MainWindowFixture;

class RosterCommandsTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void addAsksForTheNameUnderTheTitle();
    void addStoresTheTrimmedName_data();
    void addStoresTheTrimmedName();
    void blankOrCancelledNameAddsNothing_data();
    void blankOrCancelledNameAddsNothing();
    void namesEnteredInReverseAreListedInOrder();
    void aNameEnteredTwiceIsTwoTeams();
    void eighthTeamIsAcceptedThenTheLimitRefusesWithoutDialog();
    void deleteWithoutSelectionIsRefused();
    void deleteAsksAndOnlyYesDeletes_data();
    void deleteAsksAndOnlyYesDeletes();
    void afterDeletingNothingIsSelected();

private:
    std::optional<MainWindowFixture> window_;
};

namespace {

ui::TFormMain& Form() { return MainWindowFixture::Form(); }
QStringList Teams() { return MainWindowFixture::Teams(); }

const QString kNoSelection = QStringLiteral("Impossibile eliminare: nessuna squadra selezionata.");

}  // namespace

void RosterCommandsTest::init() { window_.emplace(); }

void RosterCommandsTest::cleanup() { window_.reset(); }

void RosterCommandsTest::addAsksForTheNameUnderTheTitle() {
    DialogScript dialogs;
    Form().ButtonAggiungi->click();
    QCOMPARE(dialogs.InputBoxes().size(), 1);
    QCOMPARE(dialogs.InputBoxes()[0].caption, QStringLiteral("Sferandi"));
    QCOMPARE(dialogs.InputBoxes()[0].prompt, QStringLiteral("Inserire il nome della squadra da aggiungere:"));
    QCOMPARE(dialogs.InputBoxes()[0].defaultText, QString());
}

void RosterCommandsTest::addStoresTheTrimmedName_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::newRow("spaces around") << "  Roma  " << "Roma";
    QTest::newRow("tabs and line ends around") << "\tLazio\r\n" << "Lazio";
    QTest::newRow("spaces inside stay") << " Hellas  Verona " << "Hellas  Verona";
    QTest::newRow("no-break spaces stay") << QStringLiteral("\u00A0Inter\u00A0") << QStringLiteral("\u00A0Inter\u00A0");
    QTest::newRow("markup stays as typed") << "<b>Roma</b>" << "<b>Roma</b>";
}

void RosterCommandsTest::addStoresTheTrimmedName() {
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    DialogScript dialogs;
    MainWindowFixture::AddTeams(dialogs, {typed});
    QCOMPARE(Teams(), QStringList{stored});
    QCOMPARE(Form().ListBoxSquadre->item(0)->text(), stored);
    QVERIFY(dialogs.MessageBoxes().isEmpty());
}

void RosterCommandsTest::blankOrCancelledNameAddsNothing_data() {
    QTest::addColumn<QString>("answer");
    QTest::newRow("cancelled (the empty default)") << "";
    QTest::newRow("spaces") << "    ";
    QTest::newRow("control characters") << "\t\r\n\x01 ";
}

void RosterCommandsTest::blankOrCancelledNameAddsNothing() {
    QFETCH(QString, answer);
    DialogScript dialogs;
    MainWindowFixture::AddTeams(dialogs, {"Bari", answer});
    QCOMPARE(Teams(), QStringList{"Bari"});
    QVERIFY(dialogs.MessageBoxes().isEmpty());
}

void RosterCommandsTest::namesEnteredInReverseAreListedInOrder() {
    DialogScript dialogs;
    MainWindowFixture::AddTeams(dialogs, {"Udinese", "Torino", "napoli", "Milan", "Città", "Citta", "atalanta"});
    QCOMPARE(Teams(), (QStringList{"atalanta", "Citta", "Città", "Milan", "napoli", "Torino", "Udinese"}));
}

void RosterCommandsTest::aNameEnteredTwiceIsTwoTeams() {
    DialogScript dialogs;
    MainWindowFixture::AddTeams(dialogs, {"Roma", "Lazio", "Roma"});
    QCOMPARE(Teams(), (QStringList{"Lazio", "Roma", "Roma"}));
}

void RosterCommandsTest::eighthTeamIsAcceptedThenTheLimitRefusesWithoutDialog() {
    DialogScript dialogs;
    MainWindowFixture::AddTeams(dialogs, {"A", "B", "C", "D", "E", "F", "G"});
    MainWindowFixture::AddTeams(dialogs, {"H"});
    QCOMPARE(Teams().size(), 8);
    QCOMPARE(dialogs.InputBoxes().size(), 8);
    QVERIFY(dialogs.MessageBoxes().isEmpty());

    MainWindowFixture::AddTeams(dialogs, {"I"});
    QCOMPARE(dialogs.InputBoxes().size(), 8);
    QCOMPARE(dialogs.MessageBoxes().size(), 1);
    const auto& refusal = dialogs.MessageBoxes()[0];
    QCOMPARE(refusal.text, QStringLiteral("Impossibile aggiungere: numero massimo di squadre raggiunto."));
    QCOMPARE(refusal.caption, QStringLiteral("Sferandi"));
    QCOMPARE(refusal.flags, MB_OK | MB_ICONWARNING);
    QCOMPARE(refusal.owner, &Form());
    QCOMPARE(Teams(), (QStringList{"A", "B", "C", "D", "E", "F", "G", "H"}));
}

void RosterCommandsTest::deleteWithoutSelectionIsRefused() {
    DialogScript dialogs;
    MainWindowFixture::AddTeams(dialogs, {"Bari", "Lecce"});
    Form().ButtonElimina->click();
    QCOMPARE(dialogs.MessageBoxes().size(), 1);
    QCOMPARE(dialogs.MessageBoxes()[0].text, kNoSelection);
    QCOMPARE(dialogs.MessageBoxes()[0].flags, MB_OK | MB_ICONWARNING);
    QCOMPARE(dialogs.MessageBoxes()[0].owner, &Form());
    QCOMPARE(Teams(), (QStringList{"Bari", "Lecce"}));
}

void RosterCommandsTest::deleteAsksAndOnlyYesDeletes_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("teams");
    QTest::newRow("Yes") << IDYES << QStringList{"Bari", "Parma"};
    QTest::newRow("No") << IDNO << QStringList{"Bari", "Lecce", "Parma"};
    QTest::newRow("Cancel") << IDCANCEL << QStringList{"Bari", "Lecce", "Parma"};
}

void RosterCommandsTest::deleteAsksAndOnlyYesDeletes() {
    QFETCH(int, answer);
    QFETCH(QStringList, teams);
    DialogScript dialogs;
    MainWindowFixture::AddTeams(dialogs, {"Parma", "Lecce", "Bari"});
    Form().ListBoxSquadre->SetItemIndex(1);
    dialogs.AnswerMessageBox(answer);
    Form().ButtonElimina->click();
    QCOMPARE(dialogs.MessageBoxes().size(), 1);
    const auto& question = dialogs.MessageBoxes()[0];
    QCOMPARE(question.text, QStringLiteral("Eliminare la squadra selezionata?"));
    QCOMPARE(question.caption, QStringLiteral("Sferandi"));
    QCOMPARE(question.flags, MB_YESNOCANCEL | MB_ICONQUESTION | MB_DEFBUTTON1);
    QCOMPARE(question.owner, &Form());
    QCOMPARE(Teams(), teams);
}

void RosterCommandsTest::afterDeletingNothingIsSelected() {
    DialogScript dialogs;
    MainWindowFixture::AddTeams(dialogs, {"Bari", "Lecce", "Parma"});
    Form().ListBoxSquadre->SetItemIndex(0);
    dialogs.AnswerMessageBox(IDYES);
    Form().ButtonElimina->click();
    QCOMPARE(Form().ListBoxSquadre->ItemIndex(), -1);
    Form().ButtonElimina->click();
    QCOMPARE(dialogs.MessageBoxes().size(), 2);
    QCOMPARE(dialogs.MessageBoxes()[1].text, kNoSelection);
    QCOMPARE(Teams(), (QStringList{"Lecce", "Parma"}));
}

QTEST_MAIN(RosterCommandsTest)
#include "RosterCommandsTest.moc"
