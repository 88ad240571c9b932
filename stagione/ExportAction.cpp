#include "ExportAction.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QSaveFile>

#include "PreviewPane.h"
#include "SeasonExport.h"
#include "SeasonFiles.h"
#include "TeamSeasonModel.h"

namespace sferandi::stagione {

namespace {

struct Choice {
    QString filter;
    QString suffix;
    bool oneTeam = false;
};

}  // namespace

ExportAction::ExportAction(PreviewPane* preview, SeasonFiles* files, QWidget* window)
    : QObject(window), preview_(preview), files_(files), window_(window) {}

QString ExportAction::exportTo(const QString& path, std::optional<int> onlyTeam) {
    const QString name = QFileInfo(path).fileName();
    const PreviewPtr preview = preview_->preview();
    if (!preview || !preview->season) {
        return QStringLiteral("Il calendario non si può esportare: %1")
            .arg(preview ? preview->problem : QString());
    }
    const auto format = FormatOfFile(path);
    if (!format) {
        return QStringLiteral("Il file \"%1\" non ha l'estensione di un formato conosciuto.")
            .arg(name);
    }
    if (*format == ExportFormat::kIcs && !preview->season->dates) {
        return QStringLiteral(
            "Il calendario per il telefono ha bisogno delle date: impostate la data d'inizio.");
    }
    const QByteArray bytes = ExportBytes(*format, *preview->season, onlyTeam, CurrentStamp());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        return QStringLiteral("Il file \"%1\" non si può scrivere: %2.")
            .arg(name, file.errorString());
    }
    return {};
}

void ExportAction::exportWithDialog() {
    const int team = preview_->teamModel()->team();
    const QString teamName = preview_->ui().teamCombo->currentText();
    const QList<Choice> choices = {
        {QStringLiteral("PDF (*.pdf)"), QStringLiteral("pdf")},
        {QStringLiteral("iCalendar, tutto il calendario (*.ics)"), QStringLiteral("ics")},
        {QStringLiteral("iCalendar, solo %1 (*.ics)").arg(teamName), QStringLiteral("ics"), true},
        {QStringLiteral("HTML (*.html)"), QStringLiteral("html")},
        {QStringLiteral("CSV (*.csv)"), QStringLiteral("csv")},
        {QStringLiteral("JSON (*.json)"), QStringLiteral("json")},
    };
    QStringList filters;
    for (const Choice& choice : choices) {
        filters << choice.filter;
    }
    QFileDialog dialog(window_, QStringLiteral("Esporta calendario"), files_->lastFolder());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters(filters);
    dialog.setDefaultSuffix(choices.front().suffix);
    connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString& filter) {
        dialog.setDefaultSuffix(choices.value(static_cast<int>(filters.indexOf(filter))).suffix);
    });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return;
    }
    const QString path = dialog.selectedFiles().constFirst();
    const bool oneTeam =
        choices.value(static_cast<int>(filters.indexOf(dialog.selectedNameFilter()))).oneTeam;
    files_->rememberFolder(QFileInfo(path).absolutePath());
    const QString error = exportTo(path, oneTeam ? std::optional<int>(team) : std::nullopt);
    if (!error.isEmpty()) {
        QMessageBox::warning(window_, QStringLiteral("Sferandi - Stagione"), error);
    }
}

}  // namespace sferandi::stagione
