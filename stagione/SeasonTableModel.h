#pragma once

// A table whose rows are items of the season being edited (its
// constraints, its teams): as the season changes, a new number of items
// resets the table and the same number redraws every cell, so that a view
// keeps its current cell through an edit that adds nothing.

#include <QAbstractTableModel>

namespace sferandi::stagione {

class SeasonTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& parent = {}) const override;

protected:
    // After each change of the season, with its number of items now.
    void showRows(int count);
    int shownRows() const { return shownCount_; }

private:
    int shownCount_ = 0;
};

}  // namespace sferandi::stagione
