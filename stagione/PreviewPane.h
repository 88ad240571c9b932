#pragma once

// The live preview: a line that says what keeps the season from being
// planned, the busy mark while a plan runs, and the four tabs
// "Calendario", "Tabella", "Riepilogo" and "Squadra".

#include <QWidget>

#include "MatchPlace.h"
#include "Preview.h"
#include "ui_PreviewPane.h"

namespace sferandi::stagione {

class CalendarModel;
class ChangesModel;
class ToRecoverModel;
class GridModel;
class SummaryModel;
class TeamSeasonModel;

class PreviewPane : public QWidget {
    Q_OBJECT

public:
    explicit PreviewPane(QWidget* parent = nullptr);

    Ui::PreviewPane& ui() { return ui_; }
    CalendarModel* calendarModel() { return calendar_; }
    GridModel* gridModel() { return grid_; }
    SummaryModel* summaryModel() { return summary_; }
    TeamSeasonModel* teamModel() { return team_; }
    ChangesModel* changesModel() { return changes_; }
    ToRecoverModel* toRecoverModel() { return toRecover_; }
    const PreviewPtr& preview() const { return preview_; }

signals:
    // A match's menu asked for (right-click, the menu key) at `where`, on
    // the screen.
    void matchMenuRequested(const sferandi::stagione::MatchPlace& place, const QPoint& where);
    // Revoca variazione on the change `number`, from 1.
    void takeBackRequested(int number);
    // A postponed match's button: give it a date.
    void recoverRequested(const sferandi::stagione::MatchPlace& place);

public:
    // Selects in Calendario the match of the change on `row` of Variazioni;
    // with `show`, turns to Calendario too.
    void showMatchOfChange(int row, bool show);

public slots:
    void showPreview(const sferandi::stagione::PreviewPtr& preview);
    void setBusy(bool busy);

private:
    void connectSignals();
    void showModelOfTab(int tab);
    void fitChangesColumns();
    void fillTeamCombo();
    void showToRecover();
    void requestMatchMenu(QTableView* view, const QPoint& at);

    Ui::PreviewPane ui_;
    PreviewPtr preview_;
    CalendarModel* calendar_;
    GridModel* grid_;
    SummaryModel* summary_;
    TeamSeasonModel* team_;
    ChangesModel* changes_;
    ToRecoverModel* toRecover_;
};

}  // namespace sferandi::stagione
