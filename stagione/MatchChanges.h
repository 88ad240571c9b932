#pragma once

// Records one change of a published calendar as one undoable step: the
// library checks it on the season as it stands and records it; when it is
// refused, the library's sentence is shown and the season stays as it was.

#include <QObject>
#include <QString>

#include "CalendarChange.h"

class QWidget;

namespace sferandi::stagione {

class CurrentCalendar;
class SeasonDocument;

class MatchChanges : public QObject {
    Q_OBJECT

public:
    MatchChanges(SeasonDocument* document, const CurrentCalendar* calendar, QWidget* window);

    // Records `change` as the step named `text`; returns why it was
    // refused (shown to the user too), or nothing.
    QString record(const QString& text, const season::CalendarChange& change);

private:
    SeasonDocument* document_;
    const CurrentCalendar* calendar_;
    QWidget* window_;
};

}  // namespace sferandi::stagione
