#include "SeasonExport.h"

#include <QFileInfo>

#include "CalendarOutput.h"
#include "PdfCalendar.h"

namespace sferandi::stagione {

namespace {
constexpr const char* kStampVariable = "SFERANDI_STAGIONE_STAMP";
}

ExportStamp CurrentStamp() {
    if (qEnvironmentVariableIsSet(kStampVariable)) {
        const std::string fixed = qEnvironmentVariable(kStampVariable).toStdString();
        return {fixed, cli::StampMoment(fixed)};
    }
    const QDateTime now = QDateTime::currentDateTime();
    return {now.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")).toStdString(), now.toUTC()};
}

std::optional<ExportFormat> FormatOfFile(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("pdf")) return ExportFormat::kPdf;
    if (suffix == QLatin1String("ics")) return ExportFormat::kIcs;
    if (suffix == QLatin1String("html") || suffix == QLatin1String("htm")) return ExportFormat::kHtml;
    if (suffix == QLatin1String("csv")) return ExportFormat::kCsv;
    if (suffix == QLatin1String("json")) return ExportFormat::kJson;
    return std::nullopt;
}

QByteArray ExportBytes(ExportFormat format, const season::Season& whole,
                       std::optional<int> onlyTeam, const ExportStamp& stamp) {
    const season::Season season = onlyTeam ? season::NarrowedTo(whole, *onlyTeam) : whole;
    cli::CalendarText text;
    if (format == ExportFormat::kPdf) {
        const season::SeasonDates* dates = season.dates ? &*season.dates : nullptr;
        text = cli::PdfCalendar(season.teams, stamp.header,
                                cli::SeasonReportOptions(season, false), dates);
    } else {
        const cli::OutputFormat driverFormat = format == ExportFormat::kIcs  ? cli::OutputFormat::kIcs
                                               : format == ExportFormat::kHtml ? cli::OutputFormat::kHtml
                                               : format == ExportFormat::kCsv  ? cli::OutputFormat::kCsv
                                                                               : cli::OutputFormat::kJson;
        text = cli::CalendarOutput(driverFormat, season, stamp.header, false, stamp.generated);
    }
    return QByteArray::fromStdString(text.text);
}

}  // namespace sferandi::stagione
