/*
 * Turns a choice in the file dialog, or a path given by a caller, into a calendar file.
 * exportWithDialog() builds the list of choices, finds the chosen one again by its filter text and
 * hands path and options to exportTo(). That takes a snapshot of the season on the calling thread
 * and runs WriteExport() on it behind a progress dialog. WriteExport() resolves the snapshot,
 * makes its checks in turn and writes last, so a refusal by a check leaves the file as it was.
 * Errors travel back as text, empty when there is none.
 */
#include "ExportAction.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>
#include <QMessageBox>

#include "BackgroundWork.h"
#include "CurrentCalendar.h"
#include "IcsCalendar.h"
#include "PrintKinds.h"
#include "PreviewPane.h"
#include "SeasonExport.h"
#include "SeasonFiles.h"
#include "TeamSeasonModel.h"

namespace sferandi::stagione {

char DefaultCsvSeparator() {
    // Spreadsheets set to a locale with the decimal comma (Italian among
    // them) split a CSV opened with a double click at semicolons.
    return QLocale().decimalPoint() == QStringLiteral(",") ? ';' : ',';
}

namespace {

// One entry of the file dialog's list: a format, for the whole calendar or
// for the team the "Squadra" tab shows.
struct Choice {
    QString filter;
    outputs::OutputFormat format;
    bool oneTeam = false;
    outputs::PrintSheet sheet = outputs::PrintSheet::kCalendar;
    std::optional<outputs::Paper> paper = std::nullopt;  // the poster's sheet; unset, the smaller that holds it
    char csvSeparator = DefaultCsvSeparator();
};

// The CSV with either separator, the locale's own first.
QList<Choice> CsvChoices() {
    const outputs::OutputFormat csv = outputs::OutputFormat::kCsv;
    // The two entries share format and extension and differ only in filter text and the last
    // field, the separator.
    const Choice semicolons{QStringLiteral("CSV, separatore punto e virgola (*.%1)")
                                .arg(ExtensionOf(csv)),
                            csv, false, outputs::PrintSheet::kCalendar, std::nullopt, ';'};
    const Choice commas{QStringLiteral("CSV, separatore virgola (*.%1)").arg(ExtensionOf(csv)),
                        csv, false, outputs::PrintSheet::kCalendar, std::nullopt, ','};
    return DefaultCsvSeparator() == ';' ? QList<Choice>{semicolons, commas}
                                        : QList<Choice>{commas, semicolons};
}

// Lists one or more entries per export format, with the extra prints after PDF and the one-team
// calendar after iCalendar. Filter texts need to differ from each other, since exportWithDialog()
// looks a choice up by its text and takes the first match.
QList<Choice> ChoicesFor(const QString& teamName) {
    QList<Choice> choices;
    for (const outputs::OutputFormat format : ExportFormats()) {
        if (format == outputs::OutputFormat::kCsv) {
            choices.append(CsvChoices());
            continue;
        }
        choices.push_back({FilterOf(format), format});
        if (format == outputs::OutputFormat::kPdf) {
            // The other prints, after the calendar: "PDF – manifesto (*.pdf)".
            for (const PrintKindEntry& entry : PrintKinds(teamName).mid(1)) {
                // A copy is lowered because the text entry below uses the label with its own
                // capital. The label must not be empty, as its first character is written to.
                QString label = entry.label;
                label[0] = label[0].toLower();
                const QString filter =
                    QStringLiteral("PDF – %1 (*.%2)").arg(label, ExtensionOf(format));
                choices.push_back({filter, format, entry.kind.oneTeam, entry.kind.sheet});
                if (HasTextForm(entry.kind.sheet)) {
                    const outputs::OutputFormat text = outputs::OutputFormat::kText;
                    choices.push_back({QStringLiteral("%1, testo (*.%2)")
                                           .arg(entry.label, ExtensionOf(text)),
                                       text, false, entry.kind.sheet});
                }
                // The entry added above leaves the paper unset; these two fix it to A4 or A3.
                if (entry.kind.sheet == outputs::PrintSheet::kPoster) {
                    for (const outputs::Paper paper : {outputs::Paper::kA4, outputs::Paper::kA3}) {
                        const QString sheet = QString::fromLatin1(outputs::PaperName(paper));
                        choices.push_back({QStringLiteral("PDF – manifesto su %1 (*.%2)")
                                               .arg(sheet, ExtensionOf(format)),
                                           format, false, entry.kind.sheet, paper});
                    }
                }
            }
        }
        if (format == outputs::OutputFormat::kIcs) {
            choices.push_back({QStringLiteral("Calendario di %1 (iCalendar) (*.%2)")
                                   .arg(teamName, ExtensionOf(format)),
                               format, true});
        }
    }
    return choices;
}

// The export of the season `calendar` resolves to, written to `path`: why
// it was not written, or nothing. Runs off the interface thread.
QString WriteExport(const CurrentCalendar::Snapshot& calendar, const QString& path,
                    std::optional<int> onlyTeam, const ExportOptions& options,
                    const std::atomic<bool>& stop) {
    const outputs::PrintSheet sheet = options.sheet;
    const QString name = QFileInfo(path).fileName();
    const PreviewPtr preview = calendar.Resolve(&stop);
    // Checked before the result is looked at, since a plan cut short need not hold a season. The
    // empty string does not mean success here: exportTo() tests for cancellation before it reads
    // the error.
    if (stop) {
        return {};
    }
    if (!preview->season) {
        return QStringLiteral("Il calendario non si può esportare: %1").arg(preview->problem);
    }
    // The extension decides the format, not the filter picked in the dialog, whose choice supplies
    // the sheet, paper, separator and team.
    auto format = FormatOfFile(path);
    // The record of the draw and the notice of changes are also written as
    // plain text.
    if (!format && HasTextForm(sheet) &&
        QFileInfo(path).suffix().toLower() == ExtensionOf(outputs::OutputFormat::kText)) {
        format = outputs::OutputFormat::kText;
    }
    if (!format) {
        return QStringLiteral("Il file \"%1\" non ha l'estensione di un formato conosciuto.")
            .arg(name);
    }
    const auto teams = static_cast<int>(calendar.asked.teams.size());
    // Teams are numbered from 0, so with 10 teams 9 is the last accepted and 10 is refused. The
    // dialog takes the number from the preview pane, which can lag behind the season being
    // exported.
    if (onlyTeam && (*onlyTeam < 0 || *onlyTeam >= teams)) {
        return QStringLiteral("La squadra scelta non è più nel campionato: sceglietene un'altra.");
    }
    if (outputs::InfoOf(*format).needsDates && !preview->season->dates) {
        return QStringLiteral(
            "Il calendario per il telefono ha bisogno delle date: impostate la data d'inizio.");
    }
    if (*format == outputs::OutputFormat::kIcs && !outputs::CalendarFileHolds(*preview->season)) {
        return CalendarFileTooLateText();
    }
    outputs::RunContext context = CurrentContext();
    context.csvSeparator = options.csvSeparator;
    // Sheet and paper are passed on for PDF and text alone; a print that is refused stops here,
    // before the file is touched.
    if (*format == outputs::OutputFormat::kPdf || *format == outputs::OutputFormat::kText) {
        context.print = {sheet, options.paper};
        const QString refusal = PrintRefusalText({sheet, false}, *preview->season, options.paper);
        if (!refusal.isEmpty()) {
            return refusal;
        }
    }
    // The reason is worded to follow the file's name in the sentence.
    if (const auto reason =
            ExportSeason(*format, *preview->season, onlyTeam, context, path, &stop)) {
        return QStringLiteral("Il file \"%1\" %2.").arg(name, *reason);
    }
    return {};
}

}  // namespace

ExportAction::ExportAction(const CurrentCalendar* calendar, PreviewPane* preview,
                           SeasonFiles* files, QWidget* window)
    : QObject(window), calendar_(calendar), preview_(preview), files_(files), window_(window) {}

QString ExportAction::exportTo(const QString& path, std::optional<int> onlyTeam,
                               outputs::PrintSheet sheet) {
    // Leaves the paper unset and the separator at the comma of ExportOptions, whatever the locale.
    return exportTo(path, onlyTeam, ExportOptions{sheet});
}

QString ExportAction::exportTo(const QString& path, std::optional<int> onlyTeam,
                               const ExportOptions& options) {
    // Taken before the work starts, so edits made while it runs do not reach the file. The work
    // borrows these locals by reference, so they have to outlive it.
    const CurrentCalendar::Snapshot calendar = calendar_->Take();
    const QString name = QFileInfo(path).fileName();
    QString error;
    const bool done = RunWithProgress(
        window_, QStringLiteral("Esportazione di \"%1\"…").arg(name),
        [&](const std::atomic<bool>& stop) {
            error = WriteExport(calendar, path, onlyTeam, options, stop);
        });
    // Set on each call, so a completed export clears the mark of a cancelled one.
    cancelled_ = !done;
    if (!done) {
        return QStringLiteral("Esportazione annullata: il file \"%1\" è rimasto com'era.")
            .arg(name);
    }
    if (error.isEmpty()) {
        emit exported(path);
    }
    return error;
}

void ExportAction::exportWithDialog() {
    const int team = preview_->teamModel()->team();
    const QString teamName = preview_->ui().teamCombo->currentText();
    const QList<Choice> choices = ChoicesFor(teamName);
    QStringList filters;
    for (const Choice& choice : choices) {
        filters << choice.filter;
    }
    QFileDialog dialog(window_, QStringLiteral("Esporta calendario"), files_->lastFolder());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters(filters);
    // The printable calendar is what most exports are for.
    dialog.selectNameFilter(FilterOf(outputs::OutputFormat::kPdf));
    // Set by hand for the preselected filter; the slot below follows the user's later choices.
    dialog.setDefaultSuffix(ExtensionOf(outputs::OutputFormat::kPdf));
    connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString& filter) {
        const auto chosen = filters.indexOf(filter);
        if (chosen >= 0) {
            dialog.setDefaultSuffix(ExtensionOf(choices.at(chosen).format));
        }
    });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return;
    }
    const QString path = dialog.selectedFiles().constFirst();
    const auto chosen = filters.indexOf(dialog.selectedNameFilter());
    // An unlisted filter falls back to the whole calendar with default options; the format of that
    // Choice is not used, as the path decides it.
    const Choice choice = chosen >= 0 ? choices.at(chosen) : Choice{};
    // Remembered before the export, so the folder stays even if writing fails.
    files_->rememberFolder(QFileInfo(path).absolutePath());
    const QString error =
        exportTo(path, choice.oneTeam ? std::optional<int>(team) : std::nullopt,
                 ExportOptions{choice.sheet, choice.paper, choice.csvSeparator});
    // Annulla needs no box to say what the user just did.
    if (!error.isEmpty() && !cancelled_) {
        QMessageBox::warning(window_, QStringLiteral("Sferandi - Stagione"), error);
    }
}

}  // namespace sferandi::stagione
