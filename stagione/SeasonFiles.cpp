#include "SeasonFiles.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QSettings>
#include <variant>

#include "FixtureTable.h"
#include "Identity.h"
#include "Plan.h"
#include "SavedCalendar.h"
#include "SeasonDocument.h"
#include "SeasonFile.h"
#include "Validate.h"

namespace sferandi::stagione {

namespace {

constexpr int kMaxRecentFiles = 8;
const QString kRecentKey = QStringLiteral("recentFiles");
const QString kFolderKey = QStringLiteral("lastFolder");

QString FileFilter() {
    return QStringLiteral("Stagioni di Sferandi (*.%1)").arg(season::kSeasonFileExtension);
}

QString Quoted(const QString& path) {
    return QStringLiteral("\"%1\"").arg(QFileInfo(path).fileName());
}

// What the window cannot hold at all, beyond what the file's own checks
// refuse: more teams than a season has, or names (the championship's, a
// team's) it cannot show.
QString WindowRefusal(const season::SeasonSpec& asked) {
    if (asked.teams.size() > static_cast<std::size_t>(kMaxTeams)) {
        return QStringLiteral("ha %1 squadre, più delle %2 ammesse")
            .arg(asked.teams.size())
            .arg(kMaxTeams);
    }
    if (!season::ValidateName(asked).empty()) {
        return QStringLiteral("il nome del campionato non è valido");
    }
    for (const season::Problem& problem : season::ValidateTeams(asked)) {
        if (problem.code != season::ProblemCode::kTeamCount) {
            return QStringLiteral("il nome della squadra %1 non è valido").arg(problem.index + 1);
        }
    }
    return {};
}

}  // namespace

SeasonFiles::SeasonFiles(SeasonDocument* document, QWidget* window)
    : QObject(window), document_(document), window_(window) {}

QString SeasonFiles::load(const QString& path) {
    // Qt holds a file's name as text: a name that is not UTF-8 has lost its
    // bytes on the way here, and no file answers to what is left.
    if (path.contains(QChar::ReplacementCharacter) && !QFileInfo::exists(path)) {
        return QStringLiteral("Il file %1 non si può aprire: il suo nome non è testo UTF-8 "
                              "valido. Rinominarlo con lettere comuni e riaprirlo.")
            .arg(Quoted(path));
    }
    season::SeasonFileRead read = season::ReadSeasonFile(path);
    if (const auto* error = std::get_if<season::SeasonFileError>(&read)) {
        const QString reason = QString::fromStdString(error->reason);
        // "non si può aprire: permesso negato" says it once.
        return reason.startsWith(QStringLiteral("non si può aprire"))
                   ? QStringLiteral("Il file %1 %2.").arg(Quoted(path), reason)
                   : QStringLiteral("Il file %1 non si può aprire: %2.").arg(Quoted(path), reason);
    }
    season::SeasonSpec asked = std::get<season::SeasonSpec>(std::move(read));
    if (const QString refusal = WindowRefusal(asked); !refusal.isEmpty()) {
        return QStringLiteral("Il file %1 non si può aprire: %2.").arg(Quoted(path), refusal);
    }
    // A draw saved without its seed is drawn now, so that the season shown
    // is the one saved next.
    season::FixSeed(asked);
    // Known by their identities from now on, whatever is renamed.
    season::FixIdentities(asked);
    document_->reset(std::move(asked), QFileInfo(path).absoluteFilePath());
    addRecent(path);
    rememberFolder(QFileInfo(path).absolutePath());
    return {};
}

QString SeasonFiles::save(const QString& path) {
    // The file holds the calendar of the season as it is now: planned here
    // (a saved calendar or the last numbering make it quick) rather than
    // taken from a preview that may be behind.
    const season::SeasonSpec& asked = document_->asked();
    std::optional<season::Season> planned;
    if (season::Validate(asked).empty()) {
        season::PlanResult plan = season::Plan(asked);
        if (auto* season = std::get_if<season::Season>(&plan)) {
            planned = std::move(*season);
        }
    }
    const season::SeasonSpec saved = season::SeasonToSave(asked, planned ? &*planned : nullptr);
    if (const auto error = season::WriteSeasonFile(path, saved)) {
        return QStringLiteral("La stagione non è stata salvata. Il file %1 %2.")
            .arg(Quoted(path), QString::fromStdString(error->reason));
    }
    document_->setAsked(saved);
    document_->markSaved(QFileInfo(path).absoluteFilePath());
    addRecent(path);
    rememberFolder(QFileInfo(path).absolutePath());
    return {};
}

QStringList SeasonFiles::recentFiles() const {
    return QSettings().value(kRecentKey).toStringList();
}

QString SeasonFiles::lastFolder() const {
    // Until a folder has been remembered, the dialogs start in the home directory.
    return QSettings().value(kFolderKey, QDir::homePath()).toString();
}

void SeasonFiles::rememberFolder(const QString& folder) {
    QSettings().setValue(kFolderKey, folder);
}

void SeasonFiles::addRecent(const QString& path) {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QStringList files = recentFiles();
    // Taking the path out before putting it in front keeps it from appearing twice. With eight
    // files listed, reopening the third moves it to the front and the length stays eight; a file
    // not yet listed makes nine, and the last one drops out.
    files.removeAll(absolute);
    files.prepend(absolute);
    while (files.size() > kMaxRecentFiles) {
        files.removeLast();
    }
    QSettings().setValue(kRecentKey, files);
    emit recentFilesChanged();
}

void SeasonFiles::showError(const QString& message) {
    QMessageBox::warning(window_, QStringLiteral("Sferandi - Stagione"), message);
}

bool SeasonFiles::maybeSave() {
    if (!document_->isModified()) {
        return true;
    }
    const auto answer = QMessageBox::question(
        window_, QStringLiteral("Sferandi - Stagione"),
        QStringLiteral("La stagione è stata modificata. Salvare le modifiche?"),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
    // True means that the caller may replace the season. Choosing Save gives the outcome of the
    // save itself, so a failed write or a cancelled file dialog also stops the caller, and the
    // edits are kept.
    if (answer == QMessageBox::Save) {
        return saveCurrent();
    }
    // Discard changes nothing in the document: the edits go only when the caller replaces the
    // season, so cancelling the file dialog in open() still keeps them.
    return answer == QMessageBox::Discard;
}

void SeasonFiles::newSeason() {
    if (maybeSave()) {
        document_->reset(SeasonDocument::freshAsked(), QString());
    }
}

void SeasonFiles::open() {
    if (!maybeSave()) {
        return;
    }
    const QString path = QFileDialog::getOpenFileName(window_, QStringLiteral("Apri stagione"),
                                                      lastFolder(), FileFilter());
    if (!path.isEmpty()) {
        if (const QString error = load(path); !error.isEmpty()) {
            showError(error);
        }
    }
}

void SeasonFiles::openPath(const QString& path) {
    if (!maybeSave()) {
        return;
    }
    if (const QString error = load(path); !error.isEmpty()) {
        showError(error);
    }
}

bool SeasonFiles::saveCurrent() {
    // A season that has never been on disk has no path yet, so the user is asked for one.
    if (document_->filePath().isEmpty()) {
        return saveAs();
    }
    if (const QString error = save(document_->filePath()); !error.isEmpty()) {
        showError(error);
        return false;
    }
    return true;
}

bool SeasonFiles::saveAs() {
    QFileDialog dialog(window_, QStringLiteral("Salva stagione"), lastFolder(), FileFilter());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Completes a name typed without an extension, so that the file shows up again under the
    // filter in open().
    dialog.setDefaultSuffix(QString::fromLatin1(season::kSeasonFileExtension));
    if (!document_->filePath().isEmpty()) {
        dialog.selectFile(document_->filePath());
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return false;
    }
    if (const QString error = save(dialog.selectedFiles().constFirst()); !error.isEmpty()) {
        showError(error);
        return false;
    }
    return true;
}

}  // namespace sferandi::stagione
