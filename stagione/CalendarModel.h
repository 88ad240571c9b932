#pragma once

// The "Calendario" tab: one row per match, matchday by matchday, with the
// date, home and away sides, the resting team, the leg, and the match's
// own day and time where its home club's kick-off moves it and the home
// club's ground. The matchday's number, date and resting team are written on its
// first row only.

#include <QAbstractTableModel>
#include <vector>

#include "Preview.h"

namespace sferandi::stagione {

class CalendarModel : public QAbstractTableModel {
    Q_OBJECT

public:
    // The match's own time and ground come last, after the columns every
    // season has, which keep their places.
    enum Column { kMatchday, kDate, kHome, kAway, kResting, kLeg, kWhen, kGround, kColumnCount };

    using QAbstractTableModel::QAbstractTableModel;

    void setPreview(PreviewPtr preview);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    // Where `column` is shown: the match's own time and its ground are left
    // out when no match has one (-1).
    int placeOf(Column column) const;

private:
    struct Row {
        std::size_t matchday;  // position in season.matchdays
        std::size_t match;     // position in its matches
    };
    PreviewPtr preview_;
    std::vector<Row> rows_;
};

}  // namespace sferandi::stagione
