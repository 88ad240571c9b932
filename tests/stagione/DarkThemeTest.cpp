// Under a dark desktop theme every text of the season window whose colour
// the window fixes keeps a background it can be read on: the refusal next
// to the team field, the season's kick-off greyed in the clubs' table, the
// clashing constraint rows, the coloured cells of the grid and of one team's season, and the calendar itself. Measured on
// the pixels as drawn.

#include <QApplication>
#include <QStandardPaths>
#include <QTableView>
#include <QTest>

#include "ClubsModel.h"
#include "ClubsPage.h"
#include "ConstraintsPage.h"
#include "DrawnContrast.h"
#include "MainWindow.h"
#include "PreviewPane.h"
#include "SeasonDocument.h"
#include "TeamsPage.h"
#include "WindowFixture.h"

using namespace sferandi;
using namespace sferandi::stagione;
using Kind = season::SeasonConstraint::Kind;

class DarkThemeTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void textStaysReadable_data();
    void textStaysReadable();
};

namespace {

// The web's accessibility guidelines ask this of ordinary text.
constexpr double kReadable = 4.5;

enum class Place { kRefusal, kSeasonTimeCell, kClashingRow, kGridCell, kTeamCell, kCalendarCell };

// Four teams whose constraints clash (two clubs on one ground both at home
// on the first matchday), and a blank name refused.
void Prepare(MainWindow& window) {
    test::TypeTeams(window, {"Ancona", "Bari", "Como", "Dervio"});
    window.document()->edit(QStringLiteral("Aggiungi vincolo"), [](season::SeasonSpec& asked) {
        asked.constraints = {{Kind::kHome, 0, 1, std::nullopt},
                            {Kind::kHome, 1, 1, std::nullopt},
                            {Kind::kSharedGround, 0, 1, std::nullopt}};
    });
    window.teamsPage()->ui().nameEdit->setText(QStringLiteral("   "));
    window.teamsPage()->addTypedName();
}

// Shows `tab` of `tabs`, then the area of `view`'s cell (row, column).
QRect CellArea(QTabWidget& tabs, QWidget* tab, QTableView& view, int row, int column) {
    tabs.setCurrentWidget(tab);
    const QRect cell = view.visualRect(view.model()->index(row, column));
    return QRect(view.viewport()->mapTo(tab, cell.topLeft()), cell.size());
}

}  // namespace

void DarkThemeTest::initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
    // As the desktop gives it before the program starts.
    QApplication::setPalette(testing::DarkDesktopPalette());
}

void DarkThemeTest::textStaysReadable_data() {
    QTest::addColumn<Place>("place");
    QTest::newRow("refused name") << Place::kRefusal;
    QTest::newRow("season's kick-off in the clubs' table") << Place::kSeasonTimeCell;
    QTest::newRow("clashing constraint") << Place::kClashingRow;
    QTest::newRow("grid cell") << Place::kGridCell;
    QTest::newRow("team's season cell") << Place::kTeamCell;
    QTest::newRow("calendar cell") << Place::kCalendarCell;
}

void DarkThemeTest::textStaysReadable() {
    QFETCH(Place, place);
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    Prepare(window);
    QVERIFY(test::WaitForPreview(window));
    if (place == Place::kGridCell || place == Place::kTeamCell ||
        place == Place::kCalendarCell) {
        // The clash leaves no calendar: drop the shared ground.
        window.document()->edit(QStringLiteral("Rimuovi vincolo"),
                                [](season::SeasonSpec& asked) { asked.constraints.pop_back(); });
        QVERIFY(test::WaitForPreview(window));
        QVERIFY(window.previewPane()->preview()->season);
    }

    Ui::PreviewPane& preview = window.previewPane()->ui();
    QWidget* widget = nullptr;
    QRect area;
    switch (place) {
        case Place::kRefusal:
            widget = window.teamsPage()->ui().refusalLabel;
            QVERIFY(widget->isVisible());
            area = widget->rect();
            break;
        case Place::kSeasonTimeCell:
        {
            // A club without its own kick-off shows the season's, greyed.
            window.document()->edit(QStringLiteral("Orario"), [](season::SeasonSpec& asked) {
                asked.start = QDate(2027, 10, 24);
                asked.kickOff = QTime(15, 0);
            });
            window.ui().editorTabs->setCurrentWidget(window.clubsPage());
            QTableView& table = *window.clubsPage()->ui().clubTable;
            QTRY_VERIFY(table.model() != nullptr);
            widget = table.viewport();
            area = table.visualRect(table.model()->index(1, ClubsModel::kTime));
            break;
        }
        case Place::kClashingRow: {
            window.ui().editorTabs->setCurrentWidget(window.constraintsPage());
            QTableView& table = *window.constraintsPage()->ui().constraintTable;
            const QRect cell = table.visualRect(table.model()->index(0, 0));
            widget = table.viewport();
            area = cell;
            break;
        }
        case Place::kGridCell:
            widget = preview.previewTabs->widget(1);
            area = CellArea(*preview.previewTabs, widget, *preview.gridView, 0, 0);
            break;
        case Place::kTeamCell:
            widget = preview.previewTabs->widget(3);
            area = CellArea(*preview.previewTabs, widget, *preview.teamView, 0, 3);
            break;
        case Place::kCalendarCell:
            widget = preview.previewTabs->widget(0);
            area = CellArea(*preview.previewTabs, widget, *preview.calendarView, 0, 2);
            break;
    }
    QVERIFY(!area.isEmpty());
    const double contrast = testing::DrawnContrast(*widget, area);
    QVERIFY2(contrast >= kReadable, qPrintable(QStringLiteral("contrast %1").arg(contrast)));
}

QTEST_MAIN(DarkThemeTest)
#include "DarkThemeTest.moc"
