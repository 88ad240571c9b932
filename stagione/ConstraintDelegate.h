#pragma once

// The editors of the constraints table: a list of kinds, a list of teams
// for the team (and for the other team of a shared ground), a number for a
// fixed number, and a text field that takes a matchday's number or date.

#include <QStyledItemDelegate>

namespace sferandi::stagione {

class SeasonDocument;

class ConstraintDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    ConstraintDelegate(SeasonDocument* document, QObject* parent = nullptr);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;

private:
    SeasonDocument* document_;
};

}  // namespace sferandi::stagione
