#pragma once

// The team list, read from the season being edited and changed only
// through it: renaming in place and moving rows (the list view's drag, or
// the buttons) become undoable edits. A refused name is not stored; the
// reason goes out through nameRefused for the page to show by the field.

#include <QAbstractListModel>

namespace sferandi::stagione {

class SeasonDocument;

class TeamsModel : public QAbstractListModel {
    Q_OBJECT

public:
    explicit TeamsModel(SeasonDocument* document, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    Qt::DropActions supportedDropActions() const override { return Qt::MoveAction; }
    bool moveRows(const QModelIndex& sourceParent, int sourceRow, int count,
                  const QModelIndex& destinationParent, int destinationChild) override;

signals:
    void nameRefused(const QString& reason);

private:
    void askedChanged();

    SeasonDocument* document_;
    int shownCount_ = 0;
};

}  // namespace sferandi::stagione
