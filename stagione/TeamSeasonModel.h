#pragma once

// The "Squadra" tab: one team's season, a row per matchday with the date,
// the opponent, where it plays (or its rest), the leg, and the match's own
// day and time where the home club's kick-off moves it and the ground.

#include <QAbstractTableModel>
#include <vector>

#include "MatchPlace.h"
#include "Preview.h"

namespace sferandi::stagione {

class TeamSeasonModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { kMatchday, kDate, kOpponent, kVenue, kLeg, kWhen, kGround, kColumnCount };

    using QAbstractTableModel::QAbstractTableModel;

    void setPreview(PreviewPtr preview);
    // The team shown; kept when the preview changes, as long as it exists.
    void setTeam(int team);
    int team() const { return team_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    // Where `column` is shown: the match's own time and its ground are left
    // out when no match has one (-1).
    int placeOf(Column column) const;
    // The team shown on the row's matchday.
    MatchPlace matchAt(const QModelIndex& index) const;

private:
    void collect();

    PreviewPtr preview_;
    int team_ = 0;
    std::vector<season::TeamFixture> fixtures_;  // the team's, one per matchday
};

}  // namespace sferandi::stagione
