#pragma once

// Esporta per il sito: asks for a folder and writes the league's website
// into it (SiteFiles.h) from the season as it stands, each file whole, off
// the interface thread like every export. A season without dates gets its
// site without calendar files, and a note says so.

#include <QObject>
#include <QString>

class QWidget;

namespace sferandi::stagione {

class CurrentCalendar;
class SeasonFiles;

class SiteExportAction : public QObject {
    Q_OBJECT

public:
    SiteExportAction(const CurrentCalendar* calendar, SeasonFiles* files, QWidget* window);

    // Writes the site into `folder`; returns why it failed (a cancelled
    // export among the reasons), or nothing.
    QString exportTo(const QString& folder);
    // What the last export written should tell the user, such as the
    // calendar files left out; empty for nothing.
    const QString& lastNote() const { return note_; }

public slots:
    void exportWithDialog();

private:
    const CurrentCalendar* calendar_;
    SeasonFiles* files_;
    QWidget* window_;
    QString note_;
    bool cancelled_ = false;
};

}  // namespace sferandi::stagione
