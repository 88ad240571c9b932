#include "SeasonDocument.h"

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
    if (after == asked_) {
        return;
    }
    undoStack_.push(new SeasonEditCommand(this, asked_, std::move(after), text, mergeId));
}

void SeasonDocument::setAsked(const season::SeasonSpec& asked) {
    asked_ = asked;
    emit askedChanged();
}

void SeasonDocument::reset(season::SeasonSpec asked, const QString& filePath) {
    undoStack_.clear();
    asked_ = std::move(asked);
    filePath_ = filePath;
    emit filePathChanged(filePath_);
    emit askedChanged();
    emit modifiedChanged(false);
}

void SeasonDocument::markSaved(const QString& filePath) {
    filePath_ = filePath;
    undoStack_.setClean();
    emit filePathChanged(filePath_);
}

}  // namespace sferandi::stagione
