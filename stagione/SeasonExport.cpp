/*
 * Writes a season to a file in a chosen format and answers the questions a file dialog asks about
 * formats, extensions and filters. ExportFormats is the list FormatOfFile searches, so a format
 * left out there is not recognised from a file name either. ExportSeason composes the whole file
 * in memory, looks once at the cancel flag, and only then touches the disk.
 */
#include "SeasonExport.h"

#include <QDateTime>
#include <QFileInfo>
#include <QBuffer>

#include "AtomicFile.h"
#include "WriteCalendar.h"
#include "XlsxWorkbook.h"

namespace sferandi::stagione {

namespace {
QString Utf8(std::string_view text) {
    // The length is passed because a string_view need not end with a null character.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
}  // namespace

outputs::RunContext CurrentContext() {
    // Being set is what counts: a variable set to an empty value still takes this branch.
    if (qEnvironmentVariableIsSet(kStampVariable)) {
        return outputs::StampedContext(qEnvironmentVariable(kStampVariable).toStdString());
    }
    const QString now =
        QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    return outputs::ClockContext(now.toStdString());
}

QString CalendarFileTooLateText() {
    return QStringLiteral(
        "Il calendario per il telefono non ammette partite dopo il 31 dicembre 3000: "
        "scegliete una data d'inizio precedente.");
}

std::vector<outputs::OutputFormat> ExportFormats() {
    std::vector<outputs::OutputFormat> formats;
    for (const outputs::FormatInfo& info : outputs::OutputFormats()) {
        if (info.format != outputs::OutputFormat::kText) {
            formats.push_back(info.format);
        }
    }
    return formats;
}

QString ExtensionOf(outputs::OutputFormat format) {
    return Utf8(outputs::InfoOf(format).extension);
}

QString FilterOf(outputs::OutputFormat format) {
    // Both values go in with one call, so a percent sign in the label is not taken for a place
    // marker.
    return QStringLiteral("%1 (*.%2)").arg(Utf8(outputs::InfoOf(format).label), ExtensionOf(format));
}

std::optional<outputs::OutputFormat> FormatOfFile(const QString& path) {
    // Only what follows the last dot counts, in any case: "girone.andata.HTM" gives "htm", which
    // then becomes "html". A name without an extension matches no format.
    QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("htm")) {
        suffix = QStringLiteral("html");
    }
    for (const outputs::OutputFormat format : ExportFormats()) {
        if (suffix == ExtensionOf(format)) {
            return format;
        }
    }
    return std::nullopt;
}

std::optional<QString> ExportSeason(outputs::OutputFormat format, const season::Season& whole,
                                    std::optional<int> onlyTeam,
                                    const outputs::RunContext& context, const QString& path,
                                    const std::atomic<bool>* stop) {
    // The optional is tested for presence, not value, so team 0 is narrowed to like any other.
    const season::Season season = onlyTeam ? season::NarrowedTo(whole, *onlyTeam) : whole;
    // Composed whole in memory first: a calendar is small, and the file is
    // then written as the season file is.
    QBuffer composed;
    composed.open(QIODevice::WriteOnly);
    try {
        outputs::WriteCalendar(format, season, context, composed);
    } catch (const outputs::XlsxError& error) {
        return QStringLiteral("non si può scrivere: il foglio di calcolo non si può comporre: %1")
            .arg(QString::fromUtf8(error.what()));
    }
    // Cancelled while it was composed: the disk is left as it was.
    if (stop && *stop) {
        return std::nullopt;
    }
    if (auto fault = sferandi::season::WriteFileAtomically(sferandi::season::OsPath(path),
                                                          composed.data())) {
        return QString::fromStdString(fault->reason);
    }
    return std::nullopt;
}

}  // namespace sferandi::stagione
