#pragma once

// File > Pubblica calendario and File > Ridisegna calendario. Publishing
// records the moment through the library; from then on the document
// refuses every edit that would draw the calendar again, and Ridisegna
// calendario makes the last refused one after asking, with how many matches
// it changes. Both are steps of the undo stack.

#include <QObject>

class QAction;
class QWidget;

namespace sferandi::stagione {

class CurrentCalendar;
class SeasonDocument;

class PublicationActions : public QObject {
    Q_OBJECT

public:
    PublicationActions(SeasonDocument* document, const CurrentCalendar* calendar,
                       QWidget* window);

    QAction* publishAction() const { return publish_; }
    QAction* redrawAction() const { return redraw_; }

public slots:
    void publish();
    void redraw();

private:
    void updateActions();

    SeasonDocument* document_;
    const CurrentCalendar* calendar_;
    QWidget* window_;
    QAction* publish_;
    QAction* redraw_;
};

}  // namespace sferandi::stagione
