// The parts of the window a session may never open are built when first
// shown: the "Stagione", "Vincoli" and "Campi" pages and the preview's
// hidden tabs. Once
// shown they must look and behave as if they had always been there: their
// fields visible, Tab going from the page's tab into them, the preview's
// views showing the models' current contents.

#include <QComboBox>
#include <QDialog>
#include <QMenu>
#include <QSet>
#include <QTextBrowser>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTabBar>
#include <QTableView>
#include <QTest>

#include "CalendarModel.h"
#include "ClubsModel.h"
#include "ClubsPage.h"
#include "ConstraintsPage.h"
#include "GridModel.h"
#include "MainWindow.h"
#include "PreviewPane.h"
#include "SeasonDocument.h"
#include "SettingsPage.h"
#include "SummaryModel.h"
#include "TeamSeasonModel.h"
#include "WindowFixture.h"

using namespace sferandi;
using namespace sferandi::stagione;

// The page under test, and the field Tab must reach first from its tab.
using PageOf = DeferredPage* (*)(MainWindow&);
using FirstFieldOf = QWidget* (*)(MainWindow&);
Q_DECLARE_METATYPE(PageOf)
Q_DECLARE_METATYPE(FirstFieldOf)

class PagesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void pageIsBuiltWhenFirstShown_data();
    void pageIsBuiltWhenFirstShown();
    void shortWindowScrollsTheStagioneFormUpAndDownOnly();
    void previewTabTakesItsModelWhenShown_data();
    void previewTabTakesItsModelWhenShown();
    void choicesAreExplainedWhereTheyAreMade();
    void helpMenuExplainsTheSeason();
};

namespace {

void ShowAndWait(MainWindow& window) {
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

}  // namespace

void PagesTest::pageIsBuiltWhenFirstShown_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<PageOf>("pageOf");
    QTest::addColumn<FirstFieldOf>("firstFieldOf");
    QTest::newRow("Stagione")
        << 1 << PageOf([](MainWindow& w) -> DeferredPage* { return w.settingsPage(); })
        << FirstFieldOf([](MainWindow& w) -> QWidget* { return w.settingsPage()->ui().nameEdit; });
    QTest::newRow("Vincoli")
        << 2 << PageOf([](MainWindow& w) -> DeferredPage* { return w.constraintsPage(); })
        << FirstFieldOf([](MainWindow& w) -> QWidget* { return w.constraintsPage()->ui().kindCombo; });
    QTest::newRow("Campi")
        << 3 << PageOf([](MainWindow& w) -> DeferredPage* { return w.clubsPage(); })
        << FirstFieldOf([](MainWindow& w) -> QWidget* { return w.clubsPage()->ui().clubTable; });
}

void PagesTest::pageIsBuiltWhenFirstShown() {
    QFETCH(int, tab);
    QFETCH(PageOf, pageOf);
    QFETCH(FirstFieldOf, firstFieldOf);
    MainWindow window;
    test::TypeTeams(window, {"Ancona", "Bari", "Como", "Dervio"});
    ShowAndWait(window);
    DeferredPage* page = pageOf(window);
    QVERIFY(!page->isBuilt());

    // Chosen on the tab bar, as a user does.
    QTabWidget& tabs = *window.ui().editorTabs;
    tabs.tabBar()->setFocus();
    tabs.setCurrentIndex(tab);
    QVERIFY(page->isBuilt());
    QWidget* first = firstFieldOf(window);
    QVERIFY(first->isVisible());
    QVERIFY(first->geometry().intersects(page->rect()));

    // Tab goes from the tab bar into the page, not past it to the preview.
    QTest::keyClick(tabs.tabBar(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), first);
}

void PagesTest::shortWindowScrollsTheStagioneFormUpAndDownOnly() {
    MainWindow window;
    window.resize(900, 380);
    ShowAndWait(window);
    window.ui().editorTabs->setCurrentIndex(1);
    auto* area = qobject_cast<QScrollArea*>(window.ui().editorTabs->currentWidget());
    QVERIFY(area != nullptr);
    QCOMPARE(area->widget(), window.settingsPage());
    // The form is taller than the window leaves it, never wider.
    QTRY_VERIFY(area->verticalScrollBar()->maximum() > 0);
    QTRY_COMPARE(area->horizontalScrollBar()->maximum(), 0);
    const QWidget& name = *window.settingsPage()->ui().nameEdit;
    QVERIFY(name.mapTo(area->viewport(), QPoint(name.width(), 0)).x() <=
            area->viewport()->width());
    // A field further down that Tab reaches is scrolled into view.
    Ui::SettingsPage& ui = window.settingsPage()->ui();
    ui.datesGroup->setChecked(true);
    ui.kickOffGroup->setChecked(true);
    ui.zoneCombo->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTRY_COMPARE(QApplication::focusWidget(), ui.durationSpin);
    QTRY_VERIFY(area->verticalScrollBar()->value() > 0);
}

void PagesTest::previewTabTakesItsModelWhenShown_data() {
    QTest::addColumn<int>("tab");
    QTest::newRow("Tabella") << 1;
    QTest::newRow("Riepilogo") << 2;
    QTest::newRow("Squadra") << 3;
}

void PagesTest::previewTabTakesItsModelWhenShown() {
    QFETCH(int, tab);
    MainWindow window;
    test::TypeTeams(window, {"Ancona", "Bari", "Como", "Dervio", "Empoli"});
    QVERIFY(test::WaitForPreview(window));
    PreviewPane& pane = *window.previewPane();
    Ui::PreviewPane& ui = pane.ui();
    QTableView* const views[] = {ui.calendarView, ui.gridView, ui.summaryView, ui.teamView};
    const QAbstractItemModel* const models[] = {pane.calendarModel(), pane.gridModel(),
                                                pane.summaryModel(), pane.teamModel()};
    QTableView& view = *views[tab];
    QCOMPARE(view.model(), nullptr);

    ui.previewTabs->setCurrentIndex(tab);
    QCOMPARE(view.model(), models[tab]);
    // What the view shows is the season as it stands, filled in before the
    // view had its model, and it follows later edits.
    const int rows = view.model()->rowCount();
    QVERIFY(rows > 0);
    test::TypeTeams(window, {"Faenza"});
    QVERIFY(test::WaitForPreview(window));
    QCOMPARE(view.model(), models[tab]);
    QCOMPARE(view.horizontalHeader()->count(), view.model()->columnCount());
    QCOMPARE(view.verticalHeader()->count(), view.model()->rowCount());
}

void PagesTest::choicesAreExplainedWhereTheyAreMade() {
    MainWindow window;
    auto& settings = window.settingsPage()->ui();
    // The legs named for what they do; the season file and the driver keep
    // their own word for the third.
    QCOMPARE(settings.legsCombo->itemText(2),
             QStringLiteral("Andata e ritorno con le ultime due giornate scambiate"));
    settings.legsCombo->setCurrentIndex(2);
    QCOMPARE(window.document()->asked().returnLeg, ReturnLeg::kFide);
    // Each choice of method, legs and constraint kind says what it does on
    // hovering; so do the seed and the draw.
    const auto tips = [](const QComboBox& combo) {
        QStringList texts;
        for (int item = 0; item < combo.count(); ++item) {
            texts << combo.itemData(item, Qt::ToolTipRole).toString();
        }
        return texts;
    };
    for (const QComboBox* combo : {settings.methodCombo, settings.legsCombo,
                                   window.constraintsPage()->ui().kindCombo}) {
        const QStringList texts = tips(*combo);
        QVERIFY2(!texts.contains(QString()), qPrintable(combo->objectName()));
        QCOMPARE(QSet<QString>(texts.begin(), texts.end()).size(), combo->count());
    }
    QVERIFY(tips(*settings.methodCombo).constFirst().contains(QStringLiteral("Berger")));
    QVERIFY(tips(*window.constraintsPage()->ui().kindCombo)
                .constLast()
                .contains(QStringLiteral("numero delle tabelle di Berger")));
    QVERIFY(!settings.seedEdit->toolTip().isEmpty());
    QVERIFY(!settings.drawButton->toolTip().isEmpty());
}

void PagesTest::helpMenuExplainsTheSeason() {
    MainWindow window;
    ShowAndWait(window);
    QMenu* help = window.ui().menuHelp;
    QCOMPARE(help->title(), QStringLiteral("Aiuto"));
    auto* guide = help->findChild<QAction*>(QStringLiteral("actionGuide"));
    QVERIFY(guide);
    QCOMPARE(guide->shortcut(), QKeySequence(QKeySequence::HelpContents));
    guide->trigger();
    auto* dialog = window.findChild<QDialog*>(QStringLiteral("guideDialog"));
    QVERIFY(dialog);
    QTRY_VERIFY(dialog->isVisible());
    const QString text = dialog->findChild<QTextBrowser*>()->toPlainText();
    for (const char* subject : {"Il metodo di Berger", "Il sorteggio", "seme", "Numero fisso",
                                "Andata e ritorno speculare",
                                "Andata e ritorno con le ultime due giornate scambiate"}) {
        QVERIFY2(text.contains(QString::fromUtf8(subject)), subject);
    }
    dialog->close();
    QStringList titles;
    for (const QAction* action : help->actions()) {
        titles << action->text();
    }
    QCOMPARE(titles, (QStringList{"&Guida", "&Informazioni"}));
}

QTEST_MAIN(PagesTest)
#include "PagesTest.moc"
