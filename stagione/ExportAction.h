#pragma once

// Esporta: asks for a file with the extension of the format chosen (PDF of
// the calendar, the clubs' sheets, one club's sheet or the poster;
// iCalendar of the whole calendar or of the team shown in the "Squadra"
// tab, HTML, CSV, JSON, XLSX) and writes the planned season there, through a
// temporary file so that nothing on disk is lost if the write fails.

#include <QObject>
#include <QString>
#include <optional>

#include "PrintChoice.h"

class QWidget;

namespace sferandi::stagione {

class PreviewPane;
class SeasonFiles;

class ExportAction : public QObject {
    Q_OBJECT

public:
    ExportAction(PreviewPane* preview, SeasonFiles* files, QWidget* window);

    // Writes the preview's season to `path` in the format its extension
    // names, narrowed to `onlyTeam` if given; a PDF prints `sheet`. Returns
    // why it failed (a poster no sheet holds among the reasons), or nothing.
    QString exportTo(const QString& path, std::optional<int> onlyTeam = std::nullopt,
                     outputs::PrintSheet sheet = outputs::PrintSheet::kCalendar);

public slots:
    void exportWithDialog();

private:
    PreviewPane* preview_;
    SeasonFiles* files_;
    QWidget* window_;
};

}  // namespace sferandi::stagione
