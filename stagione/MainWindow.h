/*
 * Declares the main window, whose constructor builds the pages and helpers in dependency order and
 * wires them with signals. An edit changes the document, which makes the planner compute a
 * preview, and that preview goes to the preview pane and to the constraints and settings pages.
 * Exports, prints and match changes go through one shared CurrentCalendar instead of taking the
 * preview from those signals.
 */
#pragma once

// The season window: the pages that edit the season on the left, the live
// preview on the right, the menus. It owns the season document, the
// planner and the file handling, and connects them in connectSignals().

#include <QMainWindow>
#include <memory>

#include "Preview.h"
#include "ui_MainWindow.h"

namespace sferandi::stagione {

class ClubsPage;
class CurrentCalendar;
class ConstraintsPage;
class ExportAction;
class ExportNote;
class PreviewPane;
class PreviewPlanner;
class PrintAction;
class MatchChanges;
class MatchMenu;
class PublicationActions;
class RefusedEditBar;
class SeasonDocument;
class SeasonFiles;
class SettingsPage;
class SiteExportAction;
class TeamsPage;

class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);
    // Defined in the .cpp, where CurrentCalendar is a complete type, as the unique_ptr needs to
    // delete it.
    ~MainWindow() override;

    // The accessors hand out the window's own objects; callers must not delete them.
    SeasonDocument* document() { return document_; }
    SeasonFiles* files() { return files_; }
    ExportAction* exporter() { return export_; }
    ExportNote* exportNote() { return exportNote_; }
    PrintAction* printAction() { return print_; }
    SiteExportAction* siteExporter() { return siteExport_; }
    PreviewPlanner* planner() { return planner_; }
    TeamsPage* teamsPage() { return teamsPage_; }
    SettingsPage* settingsPage() { return settingsPage_; }
    ConstraintsPage* constraintsPage() { return constraintsPage_; }
    ClubsPage* clubsPage() { return clubsPage_; }
    PreviewPane* previewPane() { return previewPane_; }
    PublicationActions* publication() { return publication_; }
    MatchChanges* matchChanges() { return matchChanges_; }
    MatchMenu* matchMenu() { return matchMenu_; }
    RefusedEditBar* refusedEditBar() { return refusedBar_; }
    Ui::MainWindow& ui() { return ui_; }

protected:
    // Ignores the event, and so keeps the window open, when maybeSave() returns false; the
    // window's layout is stored only on a real close.
    void closeEvent(QCloseEvent* event) override;
    // Installed on the whole application, so it sees other windows' events too and must check that
    // a widget belongs to this window.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setUpEditMenu();
    // Called each time one of three menus opens; menuIconsSet_ makes it work once.
    void setUpMenuIcons();
    void setUpShortcuts();
    void connectSignals();
    void showFilePath(const QString& path);
    void rebuildRecentMenu();
    void restoreSettings();

    Ui::MainWindow ui_;
    SeasonDocument* document_;
    PreviewPlanner* planner_;
    SeasonFiles* files_;
    // Destroyed before the base class deletes the child objects that hold its raw pointer, so
    // their destructors must not use it.
    std::unique_ptr<CurrentCalendar> calendar_;  // what exports and prints read
    ExportAction* export_ = nullptr;
    ExportNote* exportNote_ = nullptr;
    PrintAction* print_ = nullptr;
    SiteExportAction* siteExport_ = nullptr;
    PublicationActions* publication_ = nullptr;
    RefusedEditBar* refusedBar_ = nullptr;
    MatchChanges* matchChanges_ = nullptr;
    MatchMenu* matchMenu_ = nullptr;
    TeamsPage* teamsPage_;
    SettingsPage* settingsPage_;
    ConstraintsPage* constraintsPage_;
    ClubsPage* clubsPage_;
    PreviewPane* previewPane_;
    // eventFilter() reads both actions without a null check, so setUpEditMenu() must run before
    // the filter is installed.
    QAction* undo_ = nullptr;
    QAction* redo_ = nullptr;
    bool menuIconsSet_ = false;
};

}  // namespace sferandi::stagione
