#pragma once

// The "Variazioni" tab: every change recorded on the published calendar,
// in order, as the library applied it (Season::changeLog): when it was
// recorded, what it did, to which match, the match before and after it,
// and its reason. A change a later one took back, or a new draw ended, is
// in italics, with what ended it.

#include <QAbstractTableModel>

#include "Preview.h"

namespace sferandi::stagione {

class ChangesModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { kNumber, kMoment, kKind, kMatch, kBefore, kAfter, kReason, kColumnCount };

    using QAbstractTableModel::QAbstractTableModel;

    void setPreview(PreviewPtr preview);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The first match the change of `row` touched, as it is now; null for
    // a change that touched none.
    const season::Fixture* matchOf(int row) const;
    // Whether the change of `row` still shapes the calendar, so that it
    // can be taken back.
    bool holds(int row) const;

private:
    const season::ChangeEntry& entry(int row) const;

    PreviewPtr preview_;
};

}  // namespace sferandi::stagione
