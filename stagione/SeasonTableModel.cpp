/*
 * Holds the row count its subclass last reported and answers a new report with either a redraw or
 * a model reset.
 */
#include "SeasonTableModel.h"

namespace sferandi::stagione {

int SeasonTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : shownCount_;
}

void SeasonTableModel::showRows(int count) {
    if (count == shownCount_) {
        // An empty table has no cell for index(0, 0) to name.
        if (count > 0) {
            emit dataChanged(index(0, 0), index(count - 1, columnCount() - 1));
        }
        return;
    }
    beginResetModel();
    shownCount_ = count;
    endResetModel();
}

}  // namespace sferandi::stagione
