#include "SeasonEditCommand.h"

#include "SeasonDocument.h"

namespace sferandi::stagione {

SeasonEditCommand::SeasonEditCommand(SeasonDocument* document, season::SeasonSpec before,
                         season::SeasonSpec after, const QString& text, int mergeId)
    : QUndoCommand(text),
      document_(document),
      before_(std::move(before)),
      after_(std::move(after)),
      mergeId_(mergeId) {}

void SeasonEditCommand::undo() { document_->setAsked(before_); }

void SeasonEditCommand::redo() { document_->setAsked(after_); }

bool SeasonEditCommand::mergeWith(const QUndoCommand* other) {
    // Same id: the same field edited again, so the later value wins and one
    // undo goes back to before the first.
    after_ = static_cast<const SeasonEditCommand*>(other)->after_;
    return true;
}

}  // namespace sferandi::stagione
