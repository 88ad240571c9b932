/*
 * Shows the season's constraints as an editable table and a sentence on whether the plan respects
 * them. Removing a row edits the shared document, whose askedChanged signal runs refresh() to drop
 * an old refusal and set what is enabled. The verdict comes separately, as a preview passed to
 * showPreview(), and highlight() turns it into marked rows and a message. The model and the form
 * exist only once build() has run, so the entry points that touch them call ensureBuilt() or test
 * isBuilt() first.
 */
#include "ConstraintsPage.h"

#include <QHeaderView>

#include "ConstraintDelegate.h"
#include "ConstraintsModel.h"
#include "SeasonDocument.h"

namespace sferandi::stagione {

ConstraintsPage::ConstraintsPage(SeasonDocument* document, QWidget* parent)
    : DeferredPage(parent), document_(document) {}

void ConstraintsPage::build() {
    model_ = new ConstraintsModel(document_, this);
    ui_.setupUi(this);
    for (const auto kind : ConstraintsModel::kinds()) {
        ui_.kindCombo->addItem(ConstraintsModel::kindText(kind));
        ui_.kindCombo->setItemData(ui_.kindCombo->count() - 1, ConstraintsModel::kindTip(kind),
                                   Qt::ToolTipRole);
    }
    ui_.constraintTable->setModel(model_);
    ui_.constraintTable->setItemDelegate(new ConstraintDelegate(document_, this));
    ui_.constraintTable->horizontalHeader()->setStretchLastSection(true);
    ui_.constraintTable->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    connectSignals();
    refresh();
    // showPreview() only stores a preview that comes before the form exists, so it is applied
    // here.
    if (preview_) {
        highlight(preview_);
    }
}

void ConstraintsPage::connectSignals() {
    connect(document_, &SeasonDocument::askedChanged, this, &ConstraintsPage::refresh);
    connect(ui_.addButton, &QPushButton::clicked, this, &ConstraintsPage::addConstraint);
    connect(ui_.removeButton, &QPushButton::clicked, this, &ConstraintsPage::removeCurrent);
    connect(model_, &ConstraintsModel::valueRefused, this, [this](const QString& reason) {
        refusal_ = reason;
        showMessage(reason);
    });
}

void ConstraintsPage::refresh() {
    // This comes first because showMessage() prefers refusal_ to the text it is given, and an old
    // refusal would hide the sentence below.
    refusal_.clear();
    const season::SeasonSpec& asked = document_->asked();
    const bool berger = asked.method == Method::kBerger;
    setEnabled(berger);
    // A child of a disabled page stays disabled, so this takes effect only with Berger.
    ui_.addButton->setEnabled(asked.teams.size() >= 2);
    if (!berger) {
        showMessage(QStringLiteral("I vincoli valgono solo con il metodo di Berger."));
    }
}

void ConstraintsPage::showMessage(const QString& message) {
    // A refused row's reason stays until the next edit.
    ui_.messageLabel->setText(refusal_.isEmpty() ? message : refusal_);
}

void ConstraintsPage::showPreview(const PreviewPtr& preview) {
    preview_ = preview;
    if (isBuilt()) {
        highlight(preview);
    }
}

void ConstraintsPage::highlight(const PreviewPtr& preview) {
    if (preview->asked != document_->asked()) {
        return;  // a newer edit is being planned
    }
    // When both lists are filled, the conflict wins and the faulty constraints are not marked.
    if (!preview->conflict.empty()) {
        model_->setHighlighted(preview->conflict, preview->problem);
        showMessage(preview->problem);
        return;
    }
    if (!preview->faultyConstraints.empty()) {
        model_->setHighlighted(preview->faultyConstraints, preview->problem);
        showMessage(preview->problem);
        return;
    }
    // Nothing is at fault, so marks left by an earlier preview go.
    model_->setHighlighted({}, {});
    if (document_->asked().method == Method::kBerger) {
        showMessage(document_->asked().constraints.empty()
                        ? QStringLiteral("Nessun vincolo.")
                        : QStringLiteral("Tutti i vincoli sono rispettati."));
    }
}

void ConstraintsPage::addConstraint() {
    ensureBuilt();
    // The combo box was filled in the order of kinds(), so its index picks the kind; -1, for no
    // selection, becomes 0, the first.
    const auto kind = ConstraintsModel::kinds()[static_cast<std::size_t>(
        std::max(0, ui_.kindCombo->currentIndex()))];
    // The new row waits for its team and value, starting with the team.
    const QModelIndex added = model_->index(model_->startDraft(kind), ConstraintsModel::kTeam);
    ui_.constraintTable->setCurrentIndex(added);
    ui_.constraintTable->setFocus();
    ui_.constraintTable->edit(added);
}

void ConstraintsPage::removeCurrent() {
    ensureBuilt();
    const QModelIndex current = ui_.constraintTable->currentIndex();
    if (!current.isValid()) {
        return;
    }
    // A draft row is not in the document yet, so it is dropped from the model without an edit.
    if (model_->isDraft(current.row())) {
        model_->dropDraft();
        return;
    }
    const auto row = static_cast<std::size_t>(current.row());
    document_->edit(QStringLiteral("Rimuovi vincolo"), [row](season::SeasonSpec& asked) {
        if (row < asked.constraints.size()) {
            asked.constraints.erase(asked.constraints.begin() + static_cast<std::ptrdiff_t>(row));
        }
    });
}

}  // namespace sferandi::stagione
