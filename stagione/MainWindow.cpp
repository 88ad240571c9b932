#include "MainWindow.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QKeyEvent>
#include <QFileInfo>
#include <QSettings>
#include <QStatusBar>
#include <QUndoStack>

#include <utility>

#include "ClubsPage.h"
#include "ConstraintsPage.h"
#include "ExportAction.h"
#include "ExportNote.h"
#include "FormScrollArea.h"
#include "HelpMenu.h"
#include "PreviewPane.h"
#include "PrintAction.h"
#include "MatchChanges.h"
#include "MatchMenu.h"
#include "PublicationActions.h"
#include "RefusedEditBar.h"
#include "CurrentCalendar.h"
#include "PreviewPlanner.h"
#include "SeasonDocument.h"
#include "SeasonFiles.h"
#include "SettingsPage.h"
#include "SiteExportAction.h"
#include "TeamsPage.h"
#include "WindowPlacement.h"

namespace sferandi::stagione {

namespace {
const QString kGeometryKey = QStringLiteral("window/geometry");
const QString kStateKey = QStringLiteral("window/state");
const QString kSplitterKey = QStringLiteral("window/splitter");
// The file name a season has before it is first saved.
const QString kUntitled = QStringLiteral("Nuova stagione");

// Whether the field with the focus holds typing the season has not taken
// yet, which its own undo takes back: a table cell being edited, or a
// field marked as a draft (kDraftProperty) while it holds text. Every
// other field gives each change to the season as it is typed, so the
// season's undo is the one to use there.
bool HoldsDraft(const QWidget* focus) {
    for (const QWidget* parent = focus; parent != nullptr; parent = parent->parentWidget()) {
        if (qobject_cast<const QAbstractItemView*>(parent) != nullptr) {
            return true;
        }
    }
    const auto* combo = qobject_cast<const QComboBox*>(focus);
    const auto* field = combo != nullptr ? combo->lineEdit() : qobject_cast<const QLineEdit*>(focus);
    return field != nullptr && field->property(kDraftProperty).toBool() && !field->text().isEmpty();
}
}  // namespace

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent),
      document_(new SeasonDocument(this)),
      planner_(new PreviewPlanner(this)),
      files_(new SeasonFiles(document_, this)) {
    ui_.setupUi(this);
    teamsPage_ = new TeamsPage(document_, this);
    settingsPage_ = new SettingsPage(document_, this);
    constraintsPage_ = new ConstraintsPage(document_, this);
    clubsPage_ = new ClubsPage(document_, this);
    previewPane_ = new PreviewPane(this);
    calendar_ = std::make_unique<CurrentCalendar>(document_, previewPane_, planner_);
    export_ = new ExportAction(calendar_.get(), previewPane_, files_, this);
    print_ = new PrintAction(calendar_.get(), previewPane_, this);
    siteExport_ = new SiteExportAction(calendar_.get(), files_, this);
    exportNote_ = new ExportNote(this);
    statusBar()->addWidget(exportNote_);
    publication_ = new PublicationActions(document_, calendar_.get(), this);
    ui_.menuFile->insertActions(ui_.actionExport,
                                {publication_->publishAction(), publication_->redrawAction()});
    ui_.menuFile->insertSeparator(ui_.actionExport);
    refusedBar_ = new RefusedEditBar(publication_->redrawAction(), this);
    matchChanges_ = new MatchChanges(document_, calendar_.get(), this);
    matchMenu_ = new MatchMenu(matchChanges_, this);
    ui_.editorTabs->addTab(teamsPage_, QStringLiteral("S&quadre"));
    // The longest page scrolls rather than setting the window's least
    // height; it is built when first shown, after the window has its size.
    ui_.editorTabs->addTab(new FormScrollArea(settingsPage_, this), QStringLiteral("S&tagione"));
    ui_.editorTabs->addTab(constraintsPage_, QStringLiteral("&Vincoli"));
    ui_.editorTabs->addTab(clubsPage_, QStringLiteral("Cam&pi"));
    ui_.previewLayout->addWidget(refusedBar_);
    ui_.previewLayout->addWidget(previewPane_);
    ui_.splitter->setStretchFactor(1, 1);
    setUpEditMenu();
    FillHelpMenu(*ui_.menuHelp, this);
    setUpShortcuts();
    teamsPage_->ui().nameEdit->setFocus();
    // A name is the season's only once Enter adds it.
    teamsPage_->ui().nameEdit->setProperty(kDraftProperty, true);
    // Keys a text field would take for itself, before the menu's shortcut.
    qApp->installEventFilter(this);
    connectSignals();
    rebuildRecentMenu();
    showFilePath(QString());
    restoreSettings();
    planner_->request(document_->asked());
}

MainWindow::~MainWindow() = default;

void MainWindow::setUpEditMenu() {
    undo_ = document_->undoStack()->createUndoAction(this, QStringLiteral("&Annulla"));
    redo_ = document_->undoStack()->createRedoAction(this, QStringLiteral("&Ripeti"));
    undo_->setShortcuts(QKeySequence::Undo);
    // Ctrl+Y as well as the desktop's own, whichever that is.
    QList<QKeySequence> redoKeys = QKeySequence::keyBindings(QKeySequence::Redo);
    if (!redoKeys.contains(QKeySequence(Qt::CTRL | Qt::Key_Y))) {
        redoKeys << QKeySequence(Qt::CTRL | Qt::Key_Y);
    }
    redo_->setShortcuts(redoKeys);
    ui_.menuEdit->addAction(undo_);
    ui_.menuEdit->addAction(redo_);
}

void MainWindow::setUpMenuIcons() {
    // Looking an icon up in the desktop's theme reads the theme's index
    // from disk, which would cost the window a good part of its start-up.
    // Only the menus show these icons, so they are set when a menu first
    // opens.
    if (menuIconsSet_) {
        return;
    }
    menuIconsSet_ = true;
    const std::pair<QAction*, const char*> icons[] = {
        {ui_.actionNew, "document-new"},
        {ui_.actionOpen, "document-open"},
        {ui_.actionSave, "document-save"},
        {ui_.actionSaveAs, "document-save-as"},
        {ui_.actionExport, "document-export"},
        {ui_.actionPrint, "document-print"},
        {ui_.actionQuit, "application-exit"},
        {undo_, "edit-undo"},
        {redo_, "edit-redo"},
    };
    for (const auto& [action, name] : icons) {
        action->setIcon(QIcon::fromTheme(QString::fromLatin1(name)));
    }
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    // On X11 a text field reads Ctrl+E as "end of line" and claims it
    // before the menus see it; Esporta must win in this window's fields.
    // So must Annulla and Ripeti, as the menu says, once the field has
    // given its typing to the season.
    if (event->type() == QEvent::ShortcutOverride) {
        auto* widget = qobject_cast<QWidget*>(watched);
        const QKeySequence keys(static_cast<QKeyEvent*>(event)->keyCombination());
        const bool undoKeys = undo_->shortcuts().contains(keys) || redo_->shortcuts().contains(keys);
        if (widget && widget->window() == this &&
            (keys == ui_.actionExport->shortcut() || (undoKeys && !HoldsDraft(widget)))) {
            event->ignore();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

namespace {

// The desktop's own keys for `key`, or `fallback` where it has none (a
// desktop without a theme of its own gives Salva con nome and Esci none).
void SetShortcut(QAction& action, QKeySequence::StandardKey key, const QKeySequence& fallback) {
    const QList<QKeySequence> keys = QKeySequence::keyBindings(key);
    action.setShortcuts(keys.isEmpty() ? QList<QKeySequence>{fallback} : keys);
}

}  // namespace

void MainWindow::setUpShortcuts() {
    ui_.actionNew->setShortcut(QKeySequence::New);
    ui_.actionOpen->setShortcut(QKeySequence::Open);
    ui_.actionSave->setShortcut(QKeySequence::Save);
    SetShortcut(*ui_.actionSaveAs, QKeySequence::SaveAs, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    ui_.actionPrint->setShortcut(QKeySequence::Print);
    ui_.actionExport->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    SetShortcut(*ui_.actionQuit, QKeySequence::Quit, QKeySequence(Qt::CTRL | Qt::Key_Q));
}

void MainWindow::connectSignals() {
    // Menus.
    connect(ui_.actionNew, &QAction::triggered, files_, &SeasonFiles::newSeason);
    connect(ui_.actionOpen, &QAction::triggered, files_, &SeasonFiles::open);
    connect(ui_.actionSave, &QAction::triggered, files_, &SeasonFiles::saveCurrent);
    connect(ui_.actionSaveAs, &QAction::triggered, files_, &SeasonFiles::saveAs);
    connect(ui_.actionExport, &QAction::triggered, export_, &ExportAction::exportWithDialog);
    connect(ui_.actionExportSite, &QAction::triggered, siteExport_,
            &SiteExportAction::exportWithDialog);
    connect(ui_.actionPrint, &QAction::triggered, print_, &PrintAction::printWithPreview);
    connect(ui_.actionQuit, &QAction::triggered, this, &QWidget::close);
    connect(ui_.actionDraw, &QAction::triggered, settingsPage_, &SettingsPage::draw);
    connect(files_, &SeasonFiles::recentFilesChanged, this, &MainWindow::rebuildRecentMenu);
    connect(teamsPage_, &TeamsPage::folderUsed, files_, &SeasonFiles::rememberFolder);
    connect(export_, &ExportAction::exported, exportNote_, &ExportNote::showExported);
    connect(teamsPage_, &TeamsPage::imported, statusBar(),
            [this](const QString& note) { statusBar()->showMessage(note); });
    for (QMenu* menu : {ui_.menuFile, ui_.menuEdit, ui_.menuSeason}) {
        connect(menu, &QMenu::aboutToShow, this, &MainWindow::setUpMenuIcons);
    }

    // The document: the title, and a new plan on every change.
    connect(document_, &SeasonDocument::modifiedChanged, this, &QWidget::setWindowModified);
    connect(document_, &SeasonDocument::filePathChanged, this, &MainWindow::showFilePath);
    connect(document_, &SeasonDocument::askedChanged, this,
            [this] { planner_->request(document_->asked()); });
    // An edit a published calendar refuses: why, and the way to make it.
    connect(document_, &SeasonDocument::editRefused, refusedBar_, &RefusedEditBar::showRefusal);
    connect(document_, &SeasonDocument::pendingRedrawChanged, refusedBar_,
            &RefusedEditBar::showPending);
    // A match's changes, from its menu in the preview, and taking one back.
    connect(previewPane_, &PreviewPane::recoverRequested, matchMenu_,
            [this](const MatchPlace& place) { matchMenu_->move(previewPane_->preview(), place); });
    connect(previewPane_, &PreviewPane::takeBackRequested, matchChanges_, [this](int number) {
        season::CalendarChange change;
        change.kind = season::ChangeKind::kTakenBack;
        change.target = static_cast<std::size_t>(number);
        matchChanges_->record(QStringLiteral("Revoca la variazione %1").arg(number), change);
    });
    connect(previewPane_, &PreviewPane::matchMenuRequested, matchMenu_,
            [this](const MatchPlace& place, const QPoint& where) {
                matchMenu_->popUp(previewPane_->preview(), place, where);
            });

    // The planner's results.
    connect(planner_, &PreviewPlanner::busyChanged, previewPane_, &PreviewPane::setBusy);
    connect(planner_, &PreviewPlanner::previewReady, previewPane_, &PreviewPane::showPreview);
    connect(planner_, &PreviewPlanner::previewReady, constraintsPage_,
            &ConstraintsPage::showPreview);
    connect(planner_, &PreviewPlanner::previewReady, settingsPage_, &SettingsPage::showPreview);
}

void MainWindow::showFilePath(const QString& path) {
    // Qt makes the title from the file name of this path when no window title is set, so an
    // unsaved season needs a name here too.
    setWindowFilePath(path.isEmpty() ? kUntitled : path);
}

void MainWindow::rebuildRecentMenu() {
    // Clearing deletes the actions the menu owns, and their connections go with them, so a rebuild
    // doesn't leave an old entry that still opens a file.
    ui_.menuRecent->clear();
    const QStringList recent = files_->recentFiles();
    for (const QString& path : recent) {
        QAction* action = ui_.menuRecent->addAction(QFileInfo(path).fileName());
        action->setToolTip(path);
        // The path is captured by value because the list it comes from ends with this method.
        connect(action, &QAction::triggered, files_, [this, path] { files_->openPath(path); });
    }
    ui_.menuRecent->setEnabled(!recent.isEmpty());
}

void MainWindow::restoreSettings() {
    const QSettings settings;
    // On a first run the keys are missing and the values are empty arrays; restoreState() then
    // fails and leaves the layout as built.
    PlaceWindow(*this, settings.value(kGeometryKey).toByteArray());
    restoreState(settings.value(kStateKey).toByteArray());
    ui_.splitter->restoreState(settings.value(kSplitterKey).toByteArray());
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // When maybeSave() returns false the window stays open and no setting is written.
    if (!files_->maybeSave()) {
        event->ignore();
        return;
    }
    QSettings settings;
    settings.setValue(kGeometryKey, saveGeometry());
    settings.setValue(kStateKey, saveState());
    settings.setValue(kSplitterKey, ui_.splitter->saveState());
    event->accept();
}

}  // namespace sferandi::stagione
