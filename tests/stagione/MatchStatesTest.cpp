// A published calendar's changed matches in the preview: the word of their
// state (or of their ground's change) in Calendario's "Stato" column and
// Squadra's "Dove", a light
// background of their own with dark text (legible whatever the theme), and
// the date they had on hovering. A calendar without changes shows no
// "Stato" column.

#include <QStandardPaths>
#include <QTest>
#include <variant>

#include "CalendarModel.h"
#include "ChangeChecks.h"
#include "MainWindow.h"
#include "Plan.h"
#include "PreviewPane.h"
#include "PreviewTexts.h"
#include "PublishedEdits.h"
#include "SeasonDocument.h"
#include "TeamSeasonModel.h"
#include "WindowFixture.h"

using namespace sferandi;
using namespace sferandi::stagione;
using season::ChangeKind;

class MatchStatesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void changedMatchesShowTheirState_data();
    void changedMatchesShowTheirState();
};

namespace {

// Four clubs on Sundays from 5 September 2027 at 15:00, published, with
// `kind` recorded on Ancona's match of matchday 2 (when `changed`).
season::SeasonSpec Published(bool changed, ChangeKind kind) {
    season::SeasonSpec asked = SeasonDocument::nothingAsked();
    asked.teams = {"Ancona", "Bari", "Como", "Dolo"};
    asked.start = QDate(2027, 9, 5);
    asked.kickOff = QTime(15, 0);
    asked.zone = "Europe/Rome";
    const QDateTime now(QDate(2027, 9, 1), QTime(10, 0), Qt::UTC);
    season::Publish(asked, now);
    if (!changed) {
        return asked;
    }
    const season::Season current = std::get<season::Season>(season::Plan(asked));
    season::CalendarChange change;
    change.kind = kind;
    change.fixture = std::get<season::FixtureKey>(season::FindFixture(current, 2, 0));
    change.club = 0;
    change.matchday = 2;
    change.date = QDate(2027, 9, 15);
    if (kind == ChangeKind::kGround) {
        change.ground = "Palestra comunale";
    }
    std::variant<season::Season, season::ChangeProblem> recorded =
        season::RecordChange(asked, current, change, now);
    return std::holds_alternative<season::Season>(recorded) ? asked : season::SeasonSpec{};
}

bool Light(const QVariant& colour) {
    return colour.canConvert<QColor>() && colour.value<QColor>().lightnessF() > 0.7;
}

}  // namespace

void MatchStatesTest::changedMatchesShowTheirState_data() {
    QTest::addColumn<bool>("changed");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("word");  // empty: no change, no column
    QTest::addColumn<QString>("hover");
    QTest::newRow("as published") << false << 0 << QString() << QString();
    QTest::newRow("postponed") << true << int(ChangeKind::kPostponed) << "rinviata"
        << "Rinviata a data da destinarsi; era in calendario dom 12/09/2027 15:00";
    QTest::newRow("moved") << true << int(ChangeKind::kMoved) << "spostata"
        << "Spostata; era in calendario dom 12/09/2027 15:00";
    QTest::newRow("the club withdrawn") << true << int(ChangeKind::kWithdrawn) << "annullata"
        << "Annullata";
    // Played when planned, but not where.
    QTest::newRow("venue swap") << true << int(ChangeKind::kVenueSwap) << "campo invertito"
        << "Inversione di campo; era in calendario Ancona - Bari";
    QTest::newRow("another ground") << true << int(ChangeKind::kGround) << "altro campo"
        << "Gara da disputarsi sul campo Palestra comunale";
}

void MatchStatesTest::changedMatchesShowTheirState() {
    QFETCH(bool, changed);
    QFETCH(int, kind);
    QFETCH(QString, word);
    QFETCH(QString, hover);
    const season::SeasonSpec asked = Published(changed, ChangeKind(kind));
    QVERIFY(!asked.teams.empty());
    MainWindow window;
    window.document()->reset(asked, QString());
    QVERIFY(test::WaitForPreview(window));
    PreviewPane& pane = *window.previewPane();
    CalendarModel& calendar = *pane.calendarModel();
    const int state = calendar.placeOf(CalendarModel::kState);
    if (word.isEmpty()) {
        QCOMPARE(state, -1);
        return;
    }
    QVERIFY(state >= 0);
    QCOMPARE(calendar.headerData(state, Qt::Horizontal, Qt::DisplayRole).toString(),
             QStringLiteral("Stato"));
    // The rows of matchday 2, and the one of Ancona.
    int changedRow = -1;
    int plainRow = -1;
    for (int row = 0; row < calendar.rowCount(); ++row) {
        const MatchPlace place = calendar.matchAt(calendar.index(row, 0));
        const bool ancona = place.matchday == 2 &&
            (place.club == 0 || calendar.matchAt(calendar.index(row, calendar.placeOf(CalendarModel::kAway))).club == 0);
        if (ancona) {
            changedRow = row;
        } else if (place.matchday == 1) {
            plainRow = row;
        }
    }
    QVERIFY(changedRow >= 0 && plainRow >= 0);
    QCOMPARE(test::Cell(calendar, changedRow, state), word);
    QCOMPARE(test::Cell(calendar, plainRow, state), QString());
    // No club has a ground: the one given to the match is shown all the same.
    if (ChangeKind(kind) == ChangeKind::kGround) {
        const int ground = calendar.placeOf(CalendarModel::kGround);
        QVERIFY(ground >= 0);
        QCOMPARE(test::Cell(calendar, changedRow, ground), QStringLiteral("Palestra comunale"));
    }
    const QModelIndex home = calendar.index(changedRow, calendar.placeOf(CalendarModel::kHome));
    QCOMPARE(home.data(Qt::ToolTipRole).toString(), hover);
    // Dark text on a light background, in a dark theme too.
    QVERIFY(Light(home.data(Qt::BackgroundRole)));
    QCOMPARE(home.data(Qt::ForegroundRole).value<QColor>(), TextOnVenueColour());
    QVERIFY(!calendar.index(plainRow, calendar.placeOf(CalendarModel::kHome))
                 .data(Qt::BackgroundRole)
                 .isValid());
    // Squadra, for Ancona: where it plays, and how the match stands.
    TeamSeasonModel& team = *pane.teamModel();
    team.setTeam(0);
    const QModelIndex venue = team.index(1, team.placeOf(TeamSeasonModel::kVenue));
    QVERIFY2(venue.data().toString().endsWith(QStringLiteral(" · ") + word),
             qPrintable(venue.data().toString()));
    QCOMPARE(venue.data(Qt::ToolTipRole).toString(), hover);
    // Light, and not the colour of where it plays.
    const QVariant background = venue.data(Qt::BackgroundRole);
    QVERIFY(Light(background));
    QVERIFY(background.value<QColor>() != VenueColour(Venue::kHome) &&
            background.value<QColor>() != VenueColour(Venue::kAway));
    QVERIFY(!team.index(0, team.placeOf(TeamSeasonModel::kVenue)).data(Qt::ToolTipRole).isValid());
}

QTEST_MAIN(MatchStatesTest)
#include "MatchStatesTest.moc"
