/*
 * Runs the site export from folder choice to final message. exportWithDialog asks for the folder
 * and calls exportTo, which takes a snapshot of the calendar and has RunWithProgress run WriteSite
 * on it. WriteSite reports back through a SiteOutcome, which exportTo turns into the returned
 * error plus note_ and cancelled_. The dialog reads those two members right after the call, to
 * choose between a warning, a note and silence.
 */
#include "SiteExportAction.h"

#include <QFileDialog>
#include <QMessageBox>

#include "BackgroundWork.h"
#include "CurrentCalendar.h"
#include "FileAccessFault.h"
#include "IcsCalendar.h"
#include "SeasonExport.h"
#include "SeasonFiles.h"
#include "SiteFolder.h"

namespace sferandi::stagione {

namespace {

const QString kTitle = QStringLiteral("Sferandi - Stagione");

struct SiteOutcome {
    QString error;
    QString note;
    bool writing = false;  // past the point where Annulla could leave the disk alone
};

SiteOutcome Refused(QString error) {
    SiteOutcome outcome;
    outcome.error = std::move(error);
    return outcome;
}

SiteOutcome WriteSite(const CurrentCalendar::Snapshot& calendar, const QString& folder,
                      const std::atomic<bool>& stop) {
    const PreviewPtr preview = calendar.Resolve(&stop);
    // Returning an empty outcome leaves writing false, which is how exportTo tells a cancelled run
    // from one that had begun to write.
    if (stop) {
        return {};
    }
    if (!preview->season) {
        return Refused(QStringLiteral("Il sito non si può esportare: %1").arg(preview->problem));
    }
    const season::Season& season = *preview->season;
    // Checked before the folder is touched, so a refusal leaves it as it was.
    if (!outputs::CalendarFileHolds(season)) {
        return Refused(CalendarFileTooLateText());
    }
    const std::filesystem::path path = season::OsPath(folder);
    const std::vector<outputs::SiteFile> files =
        outputs::SiteFiles(season, CurrentContext(), outputs::ReadSiteNames(path));
    if (stop) {
        return {};
    }
    SiteOutcome outcome;
    // Set before the call, so a stop requested during the write no longer counts as a cancellation
    // and the real result is reported.
    outcome.writing = true;
    if (const auto fault = outputs::WriteSiteFolder(path, files)) {
        outcome.error =
            QString::fromStdString(outputs::SiteFolderMessage(folder.toStdString(), *fault));
    } else if (!season.dates) {
        outcome.note = QStringLiteral(
            "Il sito è scritto senza i file .ics per il calendario del telefono, perché le "
            "giornate non hanno date: impostate la data d'inizio ed esportatelo di nuovo quando "
            "le date sono fissate.");
    }
    return outcome;
}

}  // namespace

SiteExportAction::SiteExportAction(const CurrentCalendar* calendar, SeasonFiles* files,
                                   QWidget* window)
    : QObject(window), calendar_(calendar), files_(files), window_(window) {}

QString SiteExportAction::exportTo(const QString& folder) {
    const CurrentCalendar::Snapshot calendar = calendar_->Take();
    SiteOutcome outcome;
    // The lambda refers to locals and outcome is read straight afterwards, so RunWithProgress must
    // not return before the work has ended.
    const bool done = RunWithProgress(
        window_, QStringLiteral("Esportazione del sito in \"%1\"…").arg(folder),
        [&](const std::atomic<bool>& stop) { outcome = WriteSite(calendar, folder, stop); });
    // Once the files are being written the export goes to its end.
    cancelled_ = !done && !outcome.writing;
    note_ = cancelled_ ? QString() : outcome.note;
    if (cancelled_) {
        return QStringLiteral("Esportazione annullata: la cartella \"%1\" è rimasta com'era.")
            .arg(folder);
    }
    return outcome.error;
}

void SiteExportAction::exportWithDialog() {
    const QString folder = QFileDialog::getExistingDirectory(
        window_, QStringLiteral("Esporta per il sito: scegliete la cartella"),
        files_->lastFolder());
    if (folder.isEmpty()) {
        return;
    }
    // Remembered before the export, so the next dialog opens here even if this one fails or is
    // cancelled.
    files_->rememberFolder(folder);
    const QString error = exportTo(folder);
    // A cancelled export also returns a text, so cancelled_ is tested to keep it from showing as a
    // warning; note_ is empty then, and nothing appears.
    if (!error.isEmpty() && !cancelled_) {
        QMessageBox::warning(window_, kTitle, error);
    } else if (!note_.isEmpty()) {
        QMessageBox::information(window_, kTitle, note_);
    }
}

}  // namespace sferandi::stagione
