#pragma once

// The editors of the "Campi" table: a text field for the ground, the list
// of days for the home day, and a text field for the kick-off that may be
// left empty (the season's own).

#include <QStyledItemDelegate>

namespace sferandi::stagione {

class ClubsDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;
};

}  // namespace sferandi::stagione
