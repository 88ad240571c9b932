#include "SeasonDocument.h"

#include "SeasonEditCommand.h"

namespace sferandi::stagione {

SeasonDocument::SeasonDocument(QObject* parent) : QObject(parent), spec_(emptySpec()) {
    connect(&undoStack_, &QUndoStack::cleanChanged, this,
            [this](bool clean) { emit modifiedChanged(!clean); });
}

season::SeasonSpec SeasonDocument::emptySpec() {
    season::SeasonSpec spec;
    spec.method = Method::kBerger;
    return spec;
}

void SeasonDocument::edit(const QString& text,
                          const std::function<void(season::SeasonSpec&)>& change, int mergeId) {
    season::SeasonSpec after = spec_;
    change(after);
    if (after == spec_) {
        return;
    }
    undoStack_.push(new SeasonEditCommand(this, spec_, std::move(after), text, mergeId));
}

void SeasonDocument::setSpec(const season::SeasonSpec& spec) {
    spec_ = spec;
    emit specChanged();
}

void SeasonDocument::reset(season::SeasonSpec spec, const QString& filePath) {
    undoStack_.clear();
    spec_ = std::move(spec);
    filePath_ = filePath;
    emit filePathChanged(filePath_);
    emit specChanged();
    emit modifiedChanged(false);
}

void SeasonDocument::markSaved(const QString& filePath) {
    filePath_ = filePath;
    undoStack_.setClean();
    emit filePathChanged(filePath_);
}

}  // namespace sferandi::stagione
