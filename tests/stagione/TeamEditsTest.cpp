// The team list's changes to a season: constraints follow their teams when
// one is moved or removed, and names come out of a pasted column or a CSV
// file as a spreadsheet writes them.

#include <QTest>

#include "TeamEdits.h"
#include "TeamOperations.h"

using namespace sferandi;
using namespace sferandi::stagione;
using Kind = season::SeasonConstraint::Kind;
using Constraints = std::vector<season::SeasonConstraint>;

// Makes the vector a type QVariant can hold, so that it can be a column of a data table and come
// back through QFETCH.
Q_DECLARE_METATYPE(Constraints)

class TeamEditsTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs a test with the slot of the same name plus _data and runs the test once for
    // each row; a rename has to touch both.
    void moveCarriesConstraints_data();
    void moveCarriesConstraints();
    void removeDropsAndRenumbers();
    void groundsAndKickOffsFollowTheirTeams();
    void namesFromText_data();
    void namesFromText();
    void addTeamsStopsAtForty();
};

namespace {

// Teams A..E; A home on 1, a shared ground C-E, D takes number 2.
season::SeasonSpec FiveTeams() {
    season::SeasonSpec asked;
    asked.method = Method::kBerger;
    asked.teams = {"A", "B", "C", "D", "E"};
    // The second member is an index into teams, from zero. The third depends on the kind: a
    // matchday for kHome, the other team's index for kSharedGround, the number itself for kNumber.
    // Only for the shared ground does it have to follow a change of the list.
    asked.constraints = {{Kind::kHome, 0, 1, std::nullopt},
                        {Kind::kSharedGround, 2, 4, std::nullopt},
                        {Kind::kNumber, 3, 2, std::nullopt}};
    return asked;
}

}  // namespace

// Moves D from 3 to 0, which pushes A, B and C up by one and leaves E at 4, then removes D again.
// Campo B goes 1, 2, 1 with its team, and E's kick-off stays at 4, then becomes 3.
void TeamEditsTest::groundsAndKickOffsFollowTheirTeams() {
    using Grounds = std::vector<season::TeamGround>;
    using KickOffs = std::vector<season::HomeKickOff>;
    const season::HomeDay saturday{season::HomeDay::Kind::kWeekday, 6};
    season::SeasonSpec asked = FiveTeams();
    asked.grounds = {{1, "Campo B"}, {3, "Campo D"}};
    asked.homeKickOffs = {{3, saturday, QTime(15, 30)}, {4, saturday, QTime(18, 0)}};
    season::MoveTeam(asked, 3, 0);  // D A B C E
    // The entries keep their own order in the vector; only the team index in each changes. The
    // parentheses keep the commas within the braces from splitting the macro's arguments.
    QCOMPARE(asked.grounds, (Grounds{{2, "Campo B"}, {0, "Campo D"}}));
    QCOMPARE(asked.homeKickOffs, (KickOffs{{0, saturday, QTime(15, 30)},
                                           {4, saturday, QTime(18, 0)}}));
    season::RemoveTeam(asked, 0);  // A B C E
    // What belonged to the removed team goes with it: Campo D and the 15:30 kick-off.
    QCOMPARE(asked.grounds, (Grounds{{1, "Campo B"}}));
    QCOMPARE(asked.homeKickOffs, (KickOffs{{3, saturday, QTime(18, 0)}}));
}

void TeamEditsTest::moveCarriesConstraints_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QStringList>("teams");
    QTest::addColumn<Constraints>("constraints");
    // A goes from 0 to 4 and the others down by one: C-E from 2, 4 to 1, 3, and D from 3 to 2. D's
    // value 2 is a number, not an index, and stays.
    QTest::newRow("first to last") << 0 << 4 << QStringList{"B", "C", "D", "E", "A"}
                                   << Constraints{{Kind::kHome, 4, 1, std::nullopt},
                                                  {Kind::kSharedGround, 1, 3, std::nullopt},
                                                  {Kind::kNumber, 2, 2, std::nullopt}};
    // E goes to 1 and pushes B, C and D up by one. The shared ground 2, 4 becomes 3, 1: the pair
    // is not put back in ascending order.
    QTest::newRow("last to second") << 4 << 1 << QStringList{"A", "E", "B", "C", "D"}
                                    << Constraints{{Kind::kHome, 0, 1, std::nullopt},
                                                   {Kind::kSharedGround, 3, 1, std::nullopt},
                                                   {Kind::kNumber, 4, 2, std::nullopt}};
    QTest::newRow("in place") << 2 << 2 << QStringList{"A", "B", "C", "D", "E"}
                              << FiveTeams().constraints;
}

void TeamEditsTest::moveCarriesConstraints() {
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QStringList, teams);
    QFETCH(Constraints, constraints);
    season::SeasonSpec asked = FiveTeams();
    // The target is the place the team has once the move is done, so 4 is the last place in a list
    // of five.
    season::MoveTeam(asked, static_cast<std::size_t>(from), static_cast<std::size_t>(to));
    QStringList names;
    for (const auto& name : asked.teams) {
        names << QString::fromStdString(name);
    }
    QCOMPARE(names, teams);
    QCOMPARE(asked.constraints, constraints);
}

void TeamEditsTest::removeDropsAndRenumbers() {
    season::SeasonSpec asked = FiveTeams();
    season::RemoveTeam(asked, 2);  // C: its shared ground goes, D moves up
    QCOMPARE(asked.teams, (std::vector<std::string>{"A", "B", "D", "E"}));
    // D's index falls from 3 to 2. Its value is 2 as well, the same as the index removed, and must
    // be neither dropped nor renumbered.
    QCOMPARE(asked.constraints, (Constraints{{Kind::kHome, 0, 1, std::nullopt},
                                            {Kind::kNumber, 2, 2, std::nullopt}}));
}

void TeamEditsTest::namesFromText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("csv");
    QTest::addColumn<QStringList>("names");
    // The CR before a line feed is no part of the name, and a line of blanks counts as empty.
    QTest::newRow("column with blank lines and CR LF")
        << "Ancona\r\n\r\nBari\r\n  \nComo" << false << QStringList{"Ancona", "Bari", "Como"};
    QTest::newRow("text keeps commas") << "Pro Patria, 1919\nBari" << false
                                       << QStringList{"Pro Patria, 1919", "Bari"};
    QTest::newRow("csv first field, comma or semicolon")
        << "Ancona,Marche\nBari;Puglia\nComo" << true << QStringList{"Ancona", "Bari", "Como"};
    // The first line reads "Pro ""Patria"", 1919",Lombardia: the comma within the quotes does not
    // end the field, and a doubled quote stands for one.
    QTest::newRow("csv quoted field with comma and quotes")
        << "\"Pro \"\"Patria\"\", 1919\",Lombardia\nBari" << true
        << QStringList{"Pro \"Patria\", 1919", "Bari"};
}

void TeamEditsTest::namesFromText() {
    QFETCH(QString, text);
    QFETCH(bool, csv);
    QFETCH(QStringList, names);
    QCOMPARE(NamesFromText(text, csv), names);
}

void TeamEditsTest::addTeamsStopsAtForty() {
    season::SeasonSpec asked;
    QStringList names;
    for (int i = 1; i <= 42; ++i) {
        names << QStringLiteral("Squadra %1").arg(i);
    }
    // A blank row between the third and fourth names makes 43 rows in all. It is refused without
    // using up a place, so Squadra 40 still gets in and just 41 and 42 are over the limit.
    names.insert(3, QStringLiteral("   "));
    const AddedTeams batch = AddTeams(asked, names);
    QCOMPARE(asked.teams.size(), std::size_t{40});
    QCOMPARE(asked.teams.back(), std::string("Squadra 40"));
    QCOMPARE(batch.added, 40);
    QCOMPARE(batch.overLimit, 2);
    QCOMPARE(batch.refusals.size(), 1);
    QVERIFY(batch.refusals[0].contains("vuoto"));
    // One sentence for the whole batch, whatever its length.
    QCOMPARE(LeftOutText(batch),
             QStringLiteral("2 righe non aggiunte: le squadre sono già 40; 1 riga non aggiunta "
                            "per il nome: \"   \": il nome è vuoto."));
}

QTEST_MAIN(TeamEditsTest)
#include "TeamEditsTest.moc"
