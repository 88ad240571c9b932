/*
 * Holds the season being edited and turns each accepted change into an undo command with the whole
 * season before and after. An edit works on a copy; if the copy would redraw a published calendar
 * it is set aside as pending, otherwise it is pushed. Pushing runs the command's redo at once,
 * which calls setAsked, so first edits, undos and redos all replace the season and announce it by
 * the same path.
 */
#include "SeasonDocument.h"

#include "ChangeMessages.h"
#include "SeasonEditCommand.h"

namespace sferandi::stagione {

SeasonDocument::SeasonDocument(QObject* parent) : QObject(parent), asked_(freshAsked()) {
    connect(&undoStack_, &QUndoStack::cleanChanged, this,
            [this](bool clean) { emit modifiedChanged(!clean); });
}

season::SeasonSpec SeasonDocument::nothingAsked() {
    season::SeasonSpec asked;
    asked.method = Method::kBerger;
    return asked;
}

season::SeasonSpec SeasonDocument::freshAsked() {
    season::SeasonSpec asked = nothingAsked();
    asked.identity = QUuid::createUuid();
    return asked;
}

void SeasonDocument::edit(const QString& text,
                          const std::function<void(season::SeasonSpec&)>& change, int mergeId) {
    season::SeasonSpec after = asked_;
    change(after);
    // An edit without effect also leaves an earlier refused edit pending.
    if (after == asked_) {
        return;
    }
    if (const auto redraw = season::CheckPublishedEdit(asked_, after)) {
        setPending(PendingRedraw{text, std::move(after), *redraw});
        // The pages show the season as it still is.
        emit askedChanged();
        emit editRefused(QString::fromStdString(season::RedrawNeededMessage(*redraw)));
        return;
    }
    push(text, std::move(after), mergeId);
}

void SeasonDocument::redrawPending(const QDateTime& now) {
    if (!pending_) {
        return;
    }
    // Copied because push() clears pending_ before the command is built.
    season::SeasonSpec edited = pending_->edited;
    season::Redraw(edited, asked_, pending_->redraw.changed, now);
    push(QStringLiteral("Ridisegna calendario"), std::move(edited), -1);
}

void SeasonDocument::push(const QString& text, season::SeasonSpec after, int mergeId) {
    setPending(std::nullopt);
    // asked_ is still the old season here; it changes inside push(), when the stack calls redo().
    // The stack owns the command.
    undoStack_.push(new SeasonEditCommand(this, asked_, std::move(after), text, mergeId));
}

void SeasonDocument::setPending(std::optional<PendingRedraw> pending) {
    const bool was = pending_.has_value();
    pending_ = std::move(pending);
    // One refusal replacing another is announced too; going from none to none is silent.
    if (was || pending_) {
        emit pendingRedrawChanged(pending_.has_value());
    }
}

void SeasonDocument::setAsked(const season::SeasonSpec& asked) {
    // An undo or redo: the refused edit was of another season.
    setPending(std::nullopt);
    asked_ = asked;
    emit askedChanged();
}

void SeasonDocument::reset(season::SeasonSpec asked, const QString& filePath) {
    // Old commands hold the previous season whole, so undoing one after the change would bring it
    // back.
    undoStack_.clear();
    setPending(std::nullopt);
    asked_ = std::move(asked);
    filePath_ = filePath;
    emit filePathChanged(filePath_);
    emit askedChanged();
    // Sent by hand because clearing a stack that was already clean emits no cleanChanged.
    emit modifiedChanged(false);
}

void SeasonDocument::markSaved(const QString& filePath) {
    filePath_ = filePath;
    undoStack_.setClean();
    emit filePathChanged(filePath_);
}

}  // namespace sferandi::stagione
