#include "PreviewPane.h"

#include <QHeaderView>
#include <QSignalBlocker>

#include "CalendarModel.h"
#include "GridModel.h"
#include "PreviewTexts.h"
#include "SummaryModel.h"
#include "TeamSeasonModel.h"

namespace sferandi::stagione {

namespace {
// Pixels above and below a row's text.
constexpr int kRowPadding = 6;

// A long ground takes what is left of the width, cut, rather than pushing
// the table out of the pane; the ground's column is the last one when the
// table has it. A header keeps this setting whatever model it shows, where
// a column's own resize mode goes with every new preview and setting it
// again lays the whole table out.
void StretchGround(QTableView& view, int groundPlace) {
    QHeaderView& header = *view.horizontalHeader();
    const bool stretch = groundPlace >= 0;
    if (header.stretchLastSection() != stretch) {
        header.setStretchLastSection(stretch);
    }
}
}  // namespace

PreviewPane::PreviewPane(QWidget* parent)
    : QWidget(parent),
      calendar_(new CalendarModel(this)),
      grid_(new GridModel(this)),
      summary_(new SummaryModel(this)),
      team_(new TeamSeasonModel(this)) {
    ui_.setupUi(this);
    for (QTableView* view : {ui_.calendarView, ui_.summaryView, ui_.teamView}) {
        view->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
        view->setAlternatingRowColors(true);
    }
    // Rows one line of text high, so that a whole matchday of 40 teams (and
    // the whole grid) shows at once; the style's default is twice that.
    for (QTableView* view : {ui_.calendarView, ui_.gridView, ui_.summaryView, ui_.teamView}) {
        view->verticalHeader()->setMinimumSectionSize(0);
        view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + kRowPadding);
    }
    ui_.calendarView->verticalHeader()->hide();
    ui_.teamView->verticalHeader()->hide();
    ui_.gridView->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    ui_.gridView->horizontalHeader()->setMinimumSectionSize(12);
    ui_.busyLabel->setVisible(false);
    showModelOfTab(ui_.previewTabs->currentIndex());
    connectSignals();
}

void PreviewPane::connectSignals() {
    for (QTableView* view : {ui_.calendarView, ui_.gridView, ui_.teamView}) {
        view->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(view, &QWidget::customContextMenuRequested, this,
                [this, view](const QPoint& at) { requestMatchMenu(view, at); });
    }
    connect(ui_.teamCombo, &QComboBox::currentIndexChanged, team_, &TeamSeasonModel::setTeam);
    connect(ui_.previewTabs, &QTabWidget::currentChanged, this, &PreviewPane::showModelOfTab);
}

void PreviewPane::showModelOfTab(int tab) {
    // A view takes its model when its tab is first shown: setting a model
    // lays out the view's headers, which the hidden tabs need not do while
    // the window starts. The models are kept up to date all the same.
    struct TabView {
        QWidget* tab;
        QTableView* view;
        QAbstractItemModel* model;
    };
    const TabView tabs[] = {
        {ui_.calendarTab, ui_.calendarView, calendar_},
        {ui_.gridTab, ui_.gridView, grid_},
        {ui_.summaryTab, ui_.summaryView, summary_},
        {ui_.teamTab, ui_.teamView, team_},
    };
    for (const TabView& shown : tabs) {
        if (ui_.previewTabs->indexOf(shown.tab) == tab && shown.view->model() != shown.model) {
            shown.view->setModel(shown.model);
        }
    }
}

void PreviewPane::requestMatchMenu(QTableView* view, const QPoint& at) {
    // The menu key asks at the current cell.
    QModelIndex index = view->indexAt(at);
    if (!index.isValid()) {
        index = view->currentIndex();
    }
    MatchPlace place;
    if (view == ui_.calendarView) {
        place = calendar_->matchAt(index);
    } else if (view == ui_.gridView) {
        place = grid_->matchAt(index);
    } else {
        place = team_->matchAt(index);
    }
    if (place.matchday != 0) {
        emit matchMenuRequested(place, view->viewport()->mapToGlobal(view->visualRect(index).center()));
    }
}

void PreviewPane::setBusy(bool busy) { ui_.busyLabel->setVisible(busy); }

void PreviewPane::showPreview(const PreviewPtr& preview) {
    preview_ = preview;
    ui_.problemLabel->setText(preview->season ? QString() : preview->problem);
    calendar_->setPreview(preview);
    // Seasons without the clubs' own kick-offs or grounds keep the narrower
    // table they always had: the models leave those columns out.
    StretchGround(*ui_.calendarView, calendar_->placeOf(CalendarModel::kGround));
    grid_->setPreview(preview);
    summary_->setPreview(preview);
    fillTeamCombo();
    team_->setPreview(preview);
    StretchGround(*ui_.teamView, team_->placeOf(TeamSeasonModel::kGround));
}

void PreviewPane::fillTeamCombo() {
    QStringList names;
    if (preview_->season) {
        for (const std::string& name : preview_->season->teams) {
            names << QString::fromStdString(name);
        }
    }
    QStringList shown;
    for (int i = 0; i < ui_.teamCombo->count(); ++i) {
        shown << ui_.teamCombo->itemText(i);
    }
    if (names == shown) {
        return;
    }
    const int team = team_->team();
    const QSignalBlocker blocker(ui_.teamCombo);
    ui_.teamCombo->clear();
    ui_.teamCombo->addItems(names);
    const int kept = team < names.size() ? team : 0;
    ui_.teamCombo->setCurrentIndex(kept);
    team_->setTeam(kept);
}

}  // namespace sferandi::stagione
