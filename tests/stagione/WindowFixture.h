#pragma once

// What the season window's tests share: typing into the window as a user
// does, and waiting for the preview of the season as it stands.

#include <QAbstractItemModel>
#include <QStringList>
#include <functional>

#include "AskedSeason.h"
#include "MainWindow.h"

#include "AskedSeason.h"

namespace sferandi::stagione {
class ChangeDialog;
}

namespace sferandi::stagione::test {

// Types each name in the team field and presses Enter.
void TypeTeams(MainWindow& window, const QStringList& names);

// Waits until the planner is idle and the preview shows the current SeasonSpec.
[[nodiscard]] bool WaitForPreview(MainWindow& window);

// Writes to `path` a season of `clubs` clubs ("Club 01"...) with both legs:
// forty have 78 matchdays, which no poster holds in legible type. Returns
// whether it could.
[[nodiscard]] bool WriteBothLegs(const QString& path, int clubs);

// Answers the next message box the window shows with its button labelled
// `button` (closes it, as Esc does, when `button` is empty), once the event
// loop runs; the box's text goes to `*text`.
void AnswerNextMessage(const QString& button, QString* text);

// Fills the next change dialog the window shows with `fill`, once the
// event loop runs, then presses OK.
void AnswerNextChange(const std::function<void(ChangeDialog&)>& fill);

// Adds `constraint` as the user does on the Vincoli page: its kind, then
// "Aggiungi vincolo", then the new row's team and value.
void AddConstraint(MainWindow& window, const season::SeasonConstraint& constraint);

// The text a preview model shows at (row, column).
QString Cell(const QAbstractItemModel& model, int row, int column);

// What the user asked, without the identities and the saved calendar that
// the window adds to it.
inline season::SeasonSpec RequestOf(season::SeasonSpec asked) {
    asked.identity = QUuid();
    asked.clubIds.clear();
    asked.saved = nullptr;
    return asked;
}

}  // namespace sferandi::stagione::test
