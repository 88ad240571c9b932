#pragma once

// The "Campi" table: one row per team, in the team list's order, with the
// club's ground and its usual home day and kick-off. Read from the season
// being edited and changed only through it, one undoable edit per cell. A
// value the season could not take is refused with a sentence
// (valueRefused) and leaves the season as it was.

#include <QStringList>

#include "AskedSeason.h"
#include "SeasonTableModel.h"

namespace sferandi::stagione {

class SeasonDocument;

class ClubsModel : public SeasonTableModel {
    Q_OBJECT

public:
    enum Column { kTeam, kGround, kDay, kTime, kColumnCount };

    explicit ClubsModel(SeasonDocument* document, QObject* parent = nullptr);

    // The day column's choices, in order: the matchday's own day, then
    // Monday to Sunday (Qt's day numbers 1 to 7).
    static QStringList dayChoices();

    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

signals:
    // Why the last value typed was not taken, or an empty text once one is.
    void valueRefused(const QString& reason);

private:
    void askedChanged();

    SeasonDocument* document_;
};

}  // namespace sferandi::stagione
