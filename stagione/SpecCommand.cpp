#include "SpecCommand.h"

#include "SeasonDocument.h"

namespace sferandi::stagione {

SpecCommand::SpecCommand(SeasonDocument* document, season::SeasonSpec before,
                         season::SeasonSpec after, const QString& text, int mergeId)
    : QUndoCommand(text),
      document_(document),
      before_(std::move(before)),
      after_(std::move(after)),
      mergeId_(mergeId) {}

void SpecCommand::undo() { document_->setSpec(before_); }

void SpecCommand::redo() { document_->setSpec(after_); }

bool SpecCommand::mergeWith(const QUndoCommand* other) {
    // Same id: the same field edited again, so the later value wins and one
    // undo goes back to before the first.
    after_ = static_cast<const SpecCommand*>(other)->after_;
    return true;
}

}  // namespace sferandi::stagione
