#pragma once

// The "Riepilogo" tab: for each team its home and away matches, rests,
// breaks and longest run at one venue, and a last row with the totals
// (the longest run of all in its column).

#include <QAbstractTableModel>

#include "Preview.h"

namespace sferandi::stagione {

class SummaryModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { kHome, kAway, kRests, kBreaks, kLongestRun, kColumnCount };

    using QAbstractTableModel::QAbstractTableModel;

    void setPreview(PreviewPtr preview);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    int teamCount() const;
    std::int32_t value(const TeamVenues& venues, int column) const;

    PreviewPtr preview_;
    TeamVenues totals_;
};

}  // namespace sferandi::stagione
