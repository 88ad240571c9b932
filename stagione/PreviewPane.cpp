#include "PreviewPane.h"

#include <QHeaderView>
#include <QPushButton>
#include <QSignalBlocker>
#include <algorithm>
#include <vector>

#include "CalendarModel.h"
#include "ChangesModel.h"
#include "GridModel.h"
#include "MatchMenu.h"
#include "PreviewTexts.h"
#include "SummaryModel.h"
#include "ToRecoverModel.h"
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
// The cell each table's cursor is on, by row and column, to put it back on
// after the models are reset.
class KeptCursors {
public:
    explicit KeptCursors(std::initializer_list<QTableView*> views) {
        for (QTableView* view : views) {
            const QModelIndex current = view->currentIndex();
            if (current.isValid()) {
                kept_.push_back({view, current.row(), current.column()});
            }
        }
    }

    void restore() const {
        for (const Kept& each : kept_) {
            const QAbstractItemModel* model = each.view->model();
            if (model != nullptr && each.row < model->rowCount() &&
                each.column < model->columnCount()) {
                each.view->setCurrentIndex(model->index(each.row, each.column));
            }
        }
    }

private:
    struct Kept {
        QTableView* view;
        int row;
        int column;
    };
    std::vector<Kept> kept_;
};
}  // namespace

PreviewPane::PreviewPane(QWidget* parent)
    : QWidget(parent),
      calendar_(new CalendarModel(this)),
      grid_(new GridModel(this)),
      summary_(new SummaryModel(this)),
      team_(new TeamSeasonModel(this)),
      changes_(new ChangesModel(this)),
      toRecover_(new ToRecoverModel(this)) {
    ui_.setupUi(this);
    // The preview's tables are read, not edited: Tab leaves them, as from
    // any other field, and the arrow keys move within; otherwise Tab would
    // go from cell to cell and never out of the table.
    for (QTableView* view : {ui_.calendarView, ui_.gridView, ui_.summaryView, ui_.teamView,
                             ui_.changesView, ui_.toRecoverView}) {
        view->setTabKeyNavigation(false);
    }
    for (QTableView* view : {ui_.calendarView, ui_.summaryView, ui_.teamView}) {
        view->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    }
    for (QTableView* view : {ui_.calendarView, ui_.summaryView, ui_.teamView, ui_.changesView}) {
        view->setAlternatingRowColors(true);
    }
    // The changes, two lines a row: fitted to their texts when shown
    // (fitChangesColumns), so that a long list costs nothing while hidden.
    ui_.changesView->setWordWrap(true);
    ui_.changesView->verticalHeader()->setDefaultSectionSize(2 * fontMetrics().lineSpacing() +
                                                             kRowPadding);
    // Rows one line of text high, so that a whole matchday of 40 teams (and
    // the whole grid) shows at once; the style's default is twice that.
    for (QTableView* view : {ui_.calendarView, ui_.gridView, ui_.summaryView, ui_.teamView}) {
        view->verticalHeader()->setMinimumSectionSize(0);
        view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + kRowPadding);
    }
    ui_.calendarView->verticalHeader()->hide();
    ui_.teamView->verticalHeader()->hide();
    ui_.changesView->verticalHeader()->hide();
    // A few matches at a time: the list is always there, under the changes.
    ui_.toRecoverView->setModel(toRecover_);
    ui_.toRecoverView->verticalHeader()->hide();
    ui_.toRecoverView->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    ui_.gridView->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    ui_.gridView->horizontalHeader()->setMinimumSectionSize(12);
    ui_.busyLabel->setVisible(false);
    showModelOfTab(ui_.previewTabs->currentIndex());
    connectSignals();
}

void PreviewPane::connectSignals() {
    connect(ui_.changesView, &QAbstractItemView::activated, this,
            [this](const QModelIndex& index) { showMatchOfChange(index.row(), true); });
    connect(ui_.takeBackButton, &QPushButton::clicked, this, [this] {
        const int row = ui_.changesView->currentIndex().row();
        if (changes_->holds(row)) {
            emit takeBackRequested(row + 1);
        }
    });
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
        {ui_.changesTab, ui_.changesView, changes_},
    };
    for (const TabView& shown : tabs) {
        if (ui_.previewTabs->indexOf(shown.tab) == tab && shown.view->model() != shown.model) {
            shown.view->setModel(shown.model);
            if (shown.view == ui_.changesView) {
                connect(ui_.changesView->selectionModel(), &QItemSelectionModel::currentRowChanged,
                        this, [this](const QModelIndex& current) {
                            ui_.takeBackButton->setEnabled(changes_->holds(current.row()));
                            showMatchOfChange(current.row(), false);
                        });
            }
        }
    }
    fitChangesColumns();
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

void PreviewPane::showMatchOfChange(int row, bool show) {
    const season::Fixture* match = changes_->matchOf(row);
    if (match == nullptr) {
        return;
    }
    if (ui_.calendarView->model() != calendar_) {
        ui_.calendarView->setModel(calendar_);
    }
    for (int each = 0; each < calendar_->rowCount(); ++each) {
        const MatchPlace place = calendar_->matchAt(calendar_->index(each, 0));
        if (place.matchday == match->matchday && place.club == match->sides.home) {
            const QModelIndex found = calendar_->index(each, 0);
            ui_.calendarView->selectRow(each);
            ui_.calendarView->scrollTo(found);
            break;
        }
    }
    if (show) {
        ui_.previewTabs->setCurrentWidget(ui_.calendarTab);
    }
}

void PreviewPane::showToRecover() {
    // The buttons go with the rows they stand on, the one just pressed
    // too; the focus it had stays on the list rather than falling to the
    // next field of the window. The window's own focus, as the dialog that
    // asked the date may still be closing.
    const QWidget* focus = window()->focusWidget();
    const bool onList = focus != nullptr && (focus == ui_.toRecoverView ||
                                             ui_.toRecoverView->isAncestorOf(focus));
    toRecover_->setPreview(preview_);
    for (int row = 0; row < toRecover_->rowCount(); ++row) {
        auto* button = new QPushButton(QStringLiteral("Dai una data…"), ui_.toRecoverView);
        const MatchPlace place = toRecover_->matchAt(row);
        connect(button, &QPushButton::clicked, this, [this, place] { emit recoverRequested(place); });
        if (!preview_->season->dates) {
            button->setEnabled(false);
            button->setToolTip(NoDatesSentence(*preview_->season));
        }
        ui_.toRecoverView->setIndexWidget(toRecover_->index(row, ToRecoverModel::kDate), button);
    }
    const bool any = toRecover_->rowCount() > 0;
    ui_.toRecoverLabel->setText(any ? QStringLiteral("Da recuperare (%1)").arg(toRecover_->rowCount())
                                    : QStringLiteral("Da recuperare: nessuna partita"));
    if (onList) {
        ui_.toRecoverView->setFocus();
    }
}

void PreviewPane::setBusy(bool busy) { ui_.busyLabel->setVisible(busy); }

void PreviewPane::showPreview(const PreviewPtr& preview) {
    // A match changed from its menu, or any edit, leaves the cursor of the
    // tables of matches where it was, rather than on the first row: the
    // next match to change is often the one beside.
    const KeptCursors cursors{ui_.calendarView, ui_.gridView, ui_.teamView};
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
    changes_->setPreview(preview);
    fitChangesColumns();
    showToRecover();
    ui_.takeBackButton->setEnabled(changes_->holds(ui_.changesView->currentIndex().row()));
    StretchGround(*ui_.teamView, team_->placeOf(TeamSeasonModel::kGround));
    cursors.restore();
}

void PreviewPane::fitChangesColumns() {
    if (ui_.changesView->model() != changes_ ||
        ui_.previewTabs->currentWidget() != ui_.changesTab) {
        return;
    }
    // Each column as wide as its texts; the matches before and after up to
    // a cap, on two lines past it: on a wide pane the reason stays in view,
    // and a narrow one scrolls rather than squeezing them.
    QTableView& view = *ui_.changesView;
    view.resizeColumnsToContents();
    const int widest = view.fontMetrics().averageCharWidth() * 32;
    for (const int column : {ChangesModel::kBefore, ChangesModel::kAfter}) {
        view.setColumnWidth(column, std::min(view.columnWidth(column), widest));
    }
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
    // With the same names the combo is left alone, so an edit elsewhere doesn't disturb the
    // selection.
    if (names == shown) {
        return;
    }
    const int team = team_->team();
    // Clearing and refilling would change the index and send passing values to setTeam(). The
    // signals are blocked, so the final team is passed by hand below.
    const QSignalBlocker blocker(ui_.teamCombo);
    ui_.teamCombo->clear();
    ui_.teamCombo->addItems(names);
    // The team is kept by position, so it survives a change of name. Team 7 stays with 8 names,
    // but with 6 the choice returns to 0.
    const int kept = team < names.size() ? team : 0;
    ui_.teamCombo->setCurrentIndex(kept);
    team_->setTeam(kept);
}

}  // namespace sferandi::stagione
