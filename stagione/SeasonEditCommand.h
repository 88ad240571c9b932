#pragma once

// One undoable edit of the season: the SeasonSpec before and after it. A season
// is small (40 names, a few constraints), so holding it whole is simpler
// and safer than undoing each kind of change by hand.

#include <QUndoCommand>

#include "AskedSeason.h"

namespace sferandi::stagione {

class SeasonDocument;

class SeasonEditCommand : public QUndoCommand {
public:
    SeasonEditCommand(SeasonDocument* document, season::SeasonSpec before, season::SeasonSpec after,
                const QString& text, int mergeId);

    void undo() override;
    void redo() override;
    int id() const override { return mergeId_; }
    bool mergeWith(const QUndoCommand* other) override;

private:
    SeasonDocument* document_;
    season::SeasonSpec before_;
    season::SeasonSpec after_;
    int mergeId_;
};

}  // namespace sferandi::stagione
