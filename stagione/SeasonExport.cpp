#include "SeasonExport.h"

#include <QDateTime>
#include <QFileInfo>
#include <QSaveFile>
#include <stdexcept>

#include "WriteCalendar.h"
#include "XlsxWorkbook.h"

namespace sferandi::stagione {

namespace {
QString Utf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
}  // namespace

outputs::RunContext CurrentContext() {
    if (qEnvironmentVariableIsSet(kStampVariable)) {
        return outputs::StampedContext(qEnvironmentVariable(kStampVariable).toStdString());
    }
    const QString now =
        QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    return outputs::ClockContext(now.toStdString());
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
    return QStringLiteral("%1 (*.%2)").arg(Utf8(outputs::InfoOf(format).label), ExtensionOf(format));
}

std::optional<outputs::OutputFormat> FormatOfFile(const QString& path) {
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
                                    const outputs::RunContext& context, const QString& path) {
    const season::Season season = onlyTeam ? season::NarrowedTo(whole, *onlyTeam) : whole;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return file.errorString();
    }
    try {
        outputs::WriteCalendar(format, season, context, file);
    } catch (const outputs::XlsxError& error) {
        file.cancelWriting();
        return QStringLiteral("il foglio di calcolo non si può comporre: %1")
            .arg(QString::fromUtf8(error.what()));
    } catch (const std::runtime_error&) {
        // The device's own reason is the reader's: a full disk, a lost mount.
        const QString reason = file.errorString();
        file.cancelWriting();
        return reason;
    }
    if (!file.commit()) {
        return file.errorString();
    }
    return std::nullopt;
}

}  // namespace sferandi::stagione
