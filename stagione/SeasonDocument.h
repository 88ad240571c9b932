#pragma once

// The season being edited: its SeasonSpec, the file it came from and the undo
// stack every edit goes through. Pages read the SeasonSpec and redraw themselves
// on askedChanged; they change it only through edit(), so that each change
// can be undone and marks the window as modified.

#include <QObject>
#include <QString>
#include <QUndoStack>
#include <functional>
#include <optional>

#include "AskedSeason.h"
#include "PublishedEdits.h"

namespace sferandi::stagione {

// Marks a text field whose typing the season takes only once it is
// confirmed (Enter, leaving the field): while it holds text, Ctrl+Z there
// undoes the typing rather than the season's last step.
inline constexpr char kDraftProperty[] = "sferandiDraft";

class SeasonDocument : public QObject {
    Q_OBJECT

public:
    explicit SeasonDocument(QObject* parent = nullptr);

    const season::SeasonSpec& asked() const { return asked_; }
    QUndoStack* undoStack() { return &undoStack_; }
    QString filePath() const { return filePath_; }
    bool isModified() const { return !undoStack_.isClean(); }

    // Applies `change` to a copy of the SeasonSpec and pushes it as one undoable
    // step named `text`. Steps with the same `mergeId` (not -1) that follow
    // each other become one, as typing in a field does. A change that
    // changes nothing is not pushed.
    void edit(const QString& text, const std::function<void(season::SeasonSpec&)>& change,
              int mergeId = -1);

    // The edit last refused because it would draw the published calendar
    // again, and what it would change; nothing once another step is made.
    struct PendingRedraw {
        QString text;
        season::SeasonSpec edited;
        season::RedrawNeeded redraw;
    };
    const std::optional<PendingRedraw>& pendingRedraw() const { return pending_; }
    // Makes the pending redraw as one undoable step, recorded at `now`.
    void redrawPending(const QDateTime& now);

    // A new or opened season: the undo history starts again, unmodified.
    void reset(season::SeasonSpec asked, const QString& filePath);
    // After a save under `filePath`: the SeasonSpec as it is now is the clean one.
    void markSaved(const QString& filePath);

    // Used by the undo commands only.
    void setAsked(const season::SeasonSpec& asked);

    // The SeasonSpec a new season starts from: no teams, the Berger method.
    static season::SeasonSpec nothingAsked();
    // The same as a new season of its own: with an identity no other has.
    static season::SeasonSpec freshAsked();

signals:
    void askedChanged();
    // An edit was refused: `sentence` says why, for the user.
    void editRefused(const QString& sentence);
    void pendingRedrawChanged(bool pending);
    void filePathChanged(const QString& filePath);
    void modifiedChanged(bool modified);

private:
    void push(const QString& text, season::SeasonSpec after, int mergeId);
    void setPending(std::optional<PendingRedraw> pending);

    season::SeasonSpec asked_;
    std::optional<PendingRedraw> pending_;
    QString filePath_;
    QUndoStack undoStack_;
};

}  // namespace sferandi::stagione
