#pragma once

// Esporta: asks for a file with the extension of the format chosen (PDF of
// the calendar, the clubs' sheets, one club's sheet or the poster;
// iCalendar of the whole calendar or of the team shown in the "Squadra"
// tab, HTML, CSV, JSON, XLSX) and writes the season as it stands there,
// through a temporary file so that nothing on disk is lost if the write
// fails. The export runs off the interface thread; past a tenth of a
// second a progress dialog shows, whose Annulla leaves the disk untouched.

#include <QObject>
#include <QString>
#include <optional>

#include "PrintChoice.h"

class QWidget;

namespace sferandi::stagione {

class CurrentCalendar;
class PreviewPane;
class SeasonFiles;

// What an export writes besides the format: the PDF's print and the
// poster's paper (unset, the smaller that holds it), the CSV's separator.
struct ExportOptions {
    outputs::PrintSheet sheet = outputs::PrintSheet::kCalendar;
    std::optional<outputs::Paper> paper = std::nullopt;
    char csvSeparator = ',';
};

// ';' under a locale with the decimal comma, Italian among them, else ','.
char DefaultCsvSeparator();

class ExportAction : public QObject {
    Q_OBJECT

public:
    ExportAction(const CurrentCalendar* calendar, PreviewPane* preview, SeasonFiles* files,
                 QWidget* window);

    // Writes the season as it stands to `path` in the format its extension
    // names, narrowed to `onlyTeam` if given; a PDF prints `sheet`. Returns
    // why it failed (a poster no sheet holds among the reasons, a cancelled
    // export), or nothing.
    QString exportTo(const QString& path, std::optional<int> onlyTeam = std::nullopt,
                     outputs::PrintSheet sheet = outputs::PrintSheet::kCalendar);
    QString exportTo(const QString& path, std::optional<int> onlyTeam,
                     const ExportOptions& options);

signals:
    // A file written in full: the status bar names it.
    void exported(const QString& path);

public slots:
    void exportWithDialog();

private:
    const CurrentCalendar* calendar_;
    PreviewPane* preview_;
    SeasonFiles* files_;
    QWidget* window_;
    bool cancelled_ = false;  // the last export's Annulla was pressed
};

}  // namespace sferandi::stagione
