#pragma once

// The calendar written out in the formats the driver writes, by the same
// writers, so that a file exported from the window equals the driver's on
// the same season file.

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>

#include "Season.h"

namespace sferandi::stagione {

enum class ExportFormat { kPdf, kIcs, kHtml, kCsv, kJson };

// What an export writes in its header, and the moment an iCalendar file
// says it was made. The environment variable SFERANDI_STAGIONE_STAMP, for
// automatic tests only, fixes both as the driver's --stamp does.
struct ExportStamp {
    std::string header;
    QDateTime generated;
};
ExportStamp CurrentStamp();

// The format a file name asks for by its extension, if any.
std::optional<ExportFormat> FormatOfFile(const QString& path);

// The bytes of `season` in `format`; `onlyTeam` narrows it to one team's
// matches (the iCalendar of one team). An iCalendar file needs dates.
QByteArray ExportBytes(ExportFormat format, const season::Season& season,
                       std::optional<int> onlyTeam, const ExportStamp& stamp);

}  // namespace sferandi::stagione
