/*
 * Gives each cell of the constraints table an editor that suits its column and its row's kind,
 * fills it from the model and writes the choice back. createEditor picks the widget; setEditorData
 * and setModelData then tell from the widget's class alone what the model's edit value means: a
 * position for a list, a number for a spin box, text for a line edit. ConstraintsModel's data and
 * setData keep the same convention, so the two sides must change together.
 */
#include "ConstraintDelegate.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>

#include "ConstraintsModel.h"
#include "SeasonDocument.h"

namespace sferandi::stagione {

namespace {
using Kind = season::SeasonConstraint::Kind;
}

ConstraintDelegate::ConstraintDelegate(SeasonDocument* document, QObject* parent)
    : QStyledItemDelegate(parent), document_(document) {}

QWidget* ConstraintDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                          const QModelIndex& index) const {
    const season::SeasonSpec& asked = document_->asked();
    // The row's kind, a new row's included.
    const int kindRow = index.siblingAtColumn(ConstraintsModel::kKind).data(Qt::EditRole).toInt();
    // The kind cell holds a position in kinds(), 0 to 3; one outside the list gets no editor
    // rather than a read past its end.
    if (kindRow < 0 || static_cast<std::size_t>(kindRow) >= ConstraintsModel::kinds().size()) {
        return nullptr;
    }
    const Kind kind = ConstraintsModel::kinds()[static_cast<std::size_t>(kindRow)];
    // Entries stand in the season's team order, so the chosen index is itself the team position a
    // constraint stores; sorting or filtering the list would pick other clubs.
    auto teamList = [&] {
        auto* combo = new QComboBox(parent);
        for (const std::string& team : asked.teams) {
            combo->addItem(QString::fromStdString(team));
        }
        combo->setAccessibleName(QStringLiteral("Squadra"));
        return combo;
    };
    switch (index.column()) {
        case ConstraintsModel::kKind: {
            auto* combo = new QComboBox(parent);
            for (const Kind each : ConstraintsModel::kinds()) {
                combo->addItem(ConstraintsModel::kindText(each));
                combo->setItemData(combo->count() - 1, ConstraintsModel::kindTip(each),
                                   Qt::ToolTipRole);
            }
            combo->setAccessibleName(QStringLiteral("Tipo di vincolo"));
            return combo;
        }
        case ConstraintsModel::kTeam:
            return teamList();
        case ConstraintsModel::kValue:
            if (kind == Kind::kSharedGround) {
                return teamList();
            }
            if (kind == Kind::kNumber) {
                auto* spin = new QSpinBox(parent);
                // With 12 teams the numbers run from 1 to 12; with none the maximum stays at 1, so
                // the range is never upside down.
                spin->setRange(1, std::max<int>(1, static_cast<int>(asked.teams.size())));
                spin->setAccessibleName(QStringLiteral("Numero"));
                return spin;
            } else {
                auto* edit = new QLineEdit(parent);
                edit->setPlaceholderText(QStringLiteral("numero o gg/mm/aaaa"));
                edit->setAccessibleName(QStringLiteral("Giornata"));
                return edit;
            }
        default:
            break;
    }
    return QStyledItemDelegate::createEditor(parent, option, index);
}

void ConstraintDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    const QVariant value = index.data(Qt::EditRole);
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        combo->setCurrentIndex(value.toInt());
    } else if (auto* spin = qobject_cast<QSpinBox*>(editor)) {
        spin->setValue(value.toInt());
    } else if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
        edit->setText(value.toString());
    }
}

void ConstraintDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                      const QModelIndex& index) const {
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        model->setData(index, combo->currentIndex());
    } else if (auto* spin = qobject_cast<QSpinBox*>(editor)) {
        // Text typed but not yet taken in by the spin box is read first, so that value() is the
        // number on screen.
        spin->interpretText();
        model->setData(index, spin->value());
    } else if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
        model->setData(index, edit->text());
    }
}

}  // namespace sferandi::stagione
