#pragma once

// The "Calendario" tab: one row per match, matchday by matchday, with the
// date (and the season's kick-off), home and away sides, the resting team,
// and the match's own day and time where its home club's kick-off moves it
// and the home club's ground. The matchday's number (with its leg, when
// the season has two), date and resting team are written on its first row
// only. So that a whole row fits a laptop's screen, a column no row fills
// is left out: the date of a season without dates, the resting team with
// an even number of clubs, the own times and grounds of a season without
// them. Once a published calendar's changes touch a match, a "Stato"
// column after the sides says how, and the changed match's cells are
// coloured, with its earlier date on hovering.

#include <QAbstractTableModel>
#include <vector>

#include "MatchPlace.h"
#include "Preview.h"

namespace sferandi::stagione {

class CalendarModel : public QAbstractTableModel {
    Q_OBJECT

public:
    // The columns in the order shown; placeOf() says where each one is.
    enum Column { kMatchday, kDate, kHome, kAway, kResting, kWhen, kGround, kState, kColumnCount };

    using QAbstractTableModel::QAbstractTableModel;

    void setPreview(PreviewPtr preview);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    // Where `column` is shown, or -1 when it is left out.
    int placeOf(Column column) const;
    // The match of the row, for its home club or, in the away column, its
    // away club.
    MatchPlace matchAt(const QModelIndex& index) const;

private:
    struct Row {
        std::size_t matchday;  // position in season.matchdays
        std::size_t match;     // position in its matches
    };
    PreviewPtr preview_;
    std::vector<Row> rows_;
    std::vector<Column> shown_;  // the columns shown, in order
};

}  // namespace sferandi::stagione
