#pragma once

// The "Tabella" tab: teams by matchdays, each cell the letter and colour of
// where the team plays (C at home, T away, R resting); the opponent in the
// tooltip.

#include <QAbstractTableModel>
#include <vector>

#include "MatchPlace.h"
#include "Preview.h"

namespace sferandi::stagione {

class GridModel : public QAbstractTableModel {
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    void setPreview(PreviewPtr preview);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    // The row's club on the column's matchday.
    MatchPlace matchAt(const QModelIndex& index) const;

private:
    PreviewPtr preview_;
    std::vector<season::TeamFixture> fixtures_;  // team-major, as Season::Fixtures
    int matchdays_ = 0;
};

}  // namespace sferandi::stagione
