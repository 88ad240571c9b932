/*
 * Gives the ground, day and time columns their editors and carries values between them and the
 * model through the edit role. The day travels as a position in the list of choices, the other two
 * as text. Loading and storing go by the editor's widget type, not by column.
 */
#include "ClubsDelegate.h"

#include <QComboBox>
#include <QLineEdit>

#include "ClubsModel.h"

namespace sferandi::stagione {

QWidget* ClubsDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                     const QModelIndex& index) const {
    switch (index.column()) {
        case ClubsModel::kDay: {
            auto* combo = new QComboBox(parent);
            // The position in this list is the number the model stores and reads, so the items
            // must stay in the order of dayChoices().
            combo->addItems(ClubsModel::dayChoices());
            combo->setAccessibleName(QStringLiteral("Giorno di casa"));
            return combo;
        }
        case ClubsModel::kGround:
        case ClubsModel::kTime: {
            // No length limit: a ground pasted too long is explained, not cut.
            auto* edit = new QLineEdit(parent);
            const bool time = index.column() == ClubsModel::kTime;
            edit->setAccessibleName(time ? QStringLiteral("Ora di casa")
                                         : QStringLiteral("Campo"));
            edit->setPlaceholderText(time ? QStringLiteral("hh:mm, vuota: quella della stagione")
                                          : QStringLiteral("nome o indirizzo del campo"));
            return edit;
        }
        default:
            break;
    }
    return QStyledItemDelegate::createEditor(parent, option, index);
}

void ClubsDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    const QVariant value = index.data(Qt::EditRole);
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        // A day the list does not offer arrives as -1, which leaves the list with nothing
        // selected.
        combo->setCurrentIndex(value.toInt());
    } else if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
        edit->setText(value.toString());
    }
}

void ClubsDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                 const QModelIndex& index) const {
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        // With nothing selected there is nothing to store, so opening and closing the editor on a
        // day shift from a file keeps that shift.
        if (combo->currentIndex() >= 0) {
            model->setData(index, combo->currentIndex());
        }
    } else if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
        model->setData(index, edit->text());
    }
}

}  // namespace sferandi::stagione
