#pragma once

// The "Da recuperare" list under Variazioni: every match postponed to a
// date still to be fixed, in calendar order, with the date it had; the
// view gives each a button to fix its date.

#include <QAbstractTableModel>
#include <vector>

#include "MatchPlace.h"
#include "Preview.h"

namespace sferandi::stagione {

class ToRecoverModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { kMatchday, kMatch, kWas, kDate, kColumnCount };

    using QAbstractTableModel::QAbstractTableModel;

    void setPreview(PreviewPtr preview);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The match of `row`, by its home club.
    MatchPlace matchAt(int row) const;

private:
    PreviewPtr preview_;
    std::vector<const season::Fixture*> postponed_;
};

}  // namespace sferandi::stagione
