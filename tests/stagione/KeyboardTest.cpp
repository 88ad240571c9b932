// What a user who works by keyboard needs of the season window: every
// entry of its menus, and of a match's menu, has a key of its own (a key
// two entries share only moves between them); Tab leaves each of the
// preview's tables as it leaves any field, where Ctrl+Tab turns to the
// next tab, instead of going from cell to cell with no way out; and a
// change leaves the cursor of the tables of matches where it was.

#include <QMenu>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <memory>
#include <variant>

#include "ChangeChecks.h"
#include "MainWindow.h"
#include "MatchChanges.h"
#include "MatchMenu.h"
#include "PreviewPane.h"
#include "PublicationActions.h"
#include "SeasonDocument.h"
#include "WindowFixture.h"

using namespace sferandi;
using namespace sferandi::stagione;

// The entries of one menu of the window.
using EntriesOf = QStringList (*)(MainWindow&);
// One of the preview's tables, and the tab it is on.
using ViewOf = QTableView* (*)(PreviewPane&);
Q_DECLARE_METATYPE(EntriesOf)
Q_DECLARE_METATYPE(ViewOf)

class KeyboardTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void everyMenuEntryHasAKeyOfItsOwn_data();
    void everyMenuEntryHasAKeyOfItsOwn();
    void fileEntriesHaveShortcuts();
    void tabLeavesThePreviewTables_data();
    void tabLeavesThePreviewTables();
    void aChangeLeavesTheCursorWhereItWas_data();
    void aChangeLeavesTheCursorWhereItWas();
};

namespace {

// Four clubs on Sundays from 5 September 2027, published, with Ancona's
// match of matchday 2 postponed: every table of the preview has rows.
void OpenChanged(MainWindow& window) {
    season::SeasonSpec asked = SeasonDocument::nothingAsked();
    asked.teams = {"Ancona", "Bari", "Como", "Dolo"};
    asked.start = QDate(2027, 9, 5);
    asked.kickOff = QTime(15, 0);
    asked.zone = "Europe/Rome";
    window.document()->reset(asked, QString());
    QVERIFY(test::WaitForPreview(window));
    window.publication()->publishAction()->trigger();
    QVERIFY(test::WaitForPreview(window));
    season::CalendarChange postponed;
    postponed.kind = season::ChangeKind::kPostponed;
    postponed.fixture = std::get<season::FixtureKey>(
        season::FindFixture(*window.previewPane()->preview()->season, 2, 0));
    QCOMPARE(window.matchChanges()->record(QStringLiteral("Rinvia"), postponed), QString());
    QVERIFY(test::WaitForPreview(window));
}

// Turns the preview to the tab of `view`, which takes the focus.
void ShowInItsTab(PreviewPane& pane, QTableView& view) {
    QTabWidget& tabs = *pane.ui().previewTabs;
    for (QWidget* tab = view.parentWidget(); tab != nullptr; tab = tab->parentWidget()) {
        if (tabs.indexOf(tab) >= 0) {
            tabs.setCurrentWidget(tab);
        }
    }
    view.setFocus();
}

QStringList Entries(const QMenu& menu) {
    QStringList texts;
    for (const QAction* action : menu.actions()) {
        if (!action->isSeparator() && action->isVisible()) {
            texts << action->text();
        }
    }
    return texts;
}

QStringList MatchMenuEntries(MainWindow& window) {
    OpenChanged(window);
    const std::unique_ptr<QMenu> menu(window.matchMenu()->menuFor(
        window.previewPane()->preview(), MatchPlace{3, 1, true}, &window));
    return Entries(*menu);
}

}  // namespace

void KeyboardTest::everyMenuEntryHasAKeyOfItsOwn_data() {
    QTest::addColumn<EntriesOf>("entries");
    QTest::newRow("File") << EntriesOf([](MainWindow& window) { return Entries(*window.ui().menuFile); });
    QTest::newRow("Modifica") << EntriesOf([](MainWindow& window) { return Entries(*window.ui().menuEdit); });
    QTest::newRow("Stagione") << EntriesOf([](MainWindow& window) { return Entries(*window.ui().menuSeason); });
    QTest::newRow("Aiuto") << EntriesOf([](MainWindow& window) { return Entries(*window.ui().menuHelp); });
    QTest::newRow("a match's menu") << EntriesOf(MatchMenuEntries);
}

void KeyboardTest::everyMenuEntryHasAKeyOfItsOwn() {
    QFETCH(EntriesOf, entries);
    MainWindow window;
    const QStringList texts = entries(window);
    QVERIFY(!texts.isEmpty());
    QMap<QKeySequence, QString> keys;
    for (const QString& text : texts) {
        const QKeySequence key = QKeySequence::mnemonic(text);
        QVERIFY2(!key.isEmpty(), qPrintable(QStringLiteral("\"%1\" has no key").arg(text)));
        QVERIFY2(!keys.contains(key),
                 qPrintable(QStringLiteral("\"%1\" and \"%2\" share a key").arg(keys.value(key), text)));
        keys.insert(key, text);
    }
}

// The file commands have a shortcut whatever the desktop: Salva con nome
// has none in some desktops' own bindings.
void KeyboardTest::fileEntriesHaveShortcuts() {
    MainWindow window;
    for (QAction* action : {window.ui().actionNew, window.ui().actionOpen, window.ui().actionSave,
                            window.ui().actionSaveAs, window.ui().actionPrint,
                            window.ui().actionExport, window.ui().actionQuit}) {
        QVERIFY2(!action->shortcut().isEmpty(), qPrintable(action->text()));
    }
}

void KeyboardTest::tabLeavesThePreviewTables_data() {
    QTest::addColumn<ViewOf>("viewOf");
    QTest::newRow("Calendario") << ViewOf([](PreviewPane& pane) { return pane.ui().calendarView; });
    QTest::newRow("Tabella") << ViewOf([](PreviewPane& pane) { return pane.ui().gridView; });
    QTest::newRow("Riepilogo") << ViewOf([](PreviewPane& pane) { return pane.ui().summaryView; });
    QTest::newRow("Squadra") << ViewOf([](PreviewPane& pane) { return pane.ui().teamView; });
    QTest::newRow("Variazioni") << ViewOf([](PreviewPane& pane) { return pane.ui().changesView; });
    QTest::newRow("Da recuperare") << ViewOf([](PreviewPane& pane) { return pane.ui().toRecoverView; });
}

void KeyboardTest::tabLeavesThePreviewTables() {
    QFETCH(ViewOf, viewOf);
    MainWindow window;
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    OpenChanged(window);
    PreviewPane& pane = *window.previewPane();
    QTableView& view = *viewOf(pane);
    QTabWidget& tabs = *pane.ui().previewTabs;
    auto showView = [&] {
        ShowInItsTab(pane, view);
        view.setCurrentIndex(view.model()->index(0, 0));
    };
    showView();
    QVERIFY(view.hasFocus());
    const int tab = tabs.currentIndex();
    QTest::keyClick(&view, Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(tabs.currentIndex(), (tab + 1) % tabs.count());
    showView();
    QTest::keyClick(&view, Qt::Key_Tab);
    QVERIFY(!view.hasFocus());
}

void KeyboardTest::aChangeLeavesTheCursorWhereItWas_data() {
    QTest::addColumn<ViewOf>("viewOf");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::newRow("Calendario") << ViewOf([](PreviewPane& pane) { return pane.ui().calendarView; }) << 5 << 2;
    QTest::newRow("Tabella") << ViewOf([](PreviewPane& pane) { return pane.ui().gridView; }) << 2 << 1;
    QTest::newRow("Squadra") << ViewOf([](PreviewPane& pane) { return pane.ui().teamView; }) << 2 << 0;
}

void KeyboardTest::aChangeLeavesTheCursorWhereItWas() {
    QFETCH(ViewOf, viewOf);
    QFETCH(int, row);
    QFETCH(int, column);
    MainWindow window;
    OpenChanged(window);
    PreviewPane& pane = *window.previewPane();
    QTableView& view = *viewOf(pane);
    ShowInItsTab(pane, view);
    const QModelIndex cell = view.model()->index(row, column);
    view.setCurrentIndex(cell);
    QCOMPARE(view.currentIndex(), cell);
    season::CalendarChange matchday;
    matchday.kind = season::ChangeKind::kMatchdayPostponed;
    matchday.matchday = 3;
    QCOMPARE(window.matchChanges()->record(QStringLiteral("Rinvia la giornata 3"), matchday),
             QString());
    QVERIFY(test::WaitForPreview(window));
    QCOMPARE(view.currentIndex().row(), row);
    QCOMPARE(view.currentIndex().column(), column);
}

QTEST_MAIN(KeyboardTest)
#include "KeyboardTest.moc"
