#pragma once

// The menu of a match in the preview (right-click, or the menu key):
// Rinvia, Sposta, Inverti campo, Cambia campo for the match; Rinvia
// giornata for its matchday; Ritira for the club. Each asks what it needs
// in a ChangeDialog and is recorded through MatchChanges.

#include <QObject>
#include <QString>

#include "MatchPlace.h"
#include "Preview.h"

class QMenu;
class QPoint;
class QWidget;

namespace sferandi::stagione {

class MatchChanges;

// Why a match of a calendar without dates cannot be moved: the library's
// sentence.
QString NoDatesSentence(const season::Season& season);

class MatchMenu : public QObject {
    Q_OBJECT

public:
    MatchMenu(MatchChanges* changes, QWidget* window);

    // The menu for `place` of the season `preview` shows; the caller owns it.
    QMenu* menuFor(const PreviewPtr& preview, const MatchPlace& place, QWidget* parent) const;

    // Sposta for the match at `place`: its date, when it is recovered.
    void move(const PreviewPtr& preview, const MatchPlace& place);

public slots:
    void popUp(const sferandi::stagione::PreviewPtr& preview,
               const sferandi::stagione::MatchPlace& place, const QPoint& where);

private:
    MatchChanges* changes_;
    QWidget* window_;
};

}  // namespace sferandi::stagione
