#pragma once

// The calendar written out by the same writers as the driver, so that a
// file exported from the window equals the driver's on the same season
// file.

#include <QString>
#include <QStringList>
#include <atomic>
#include <optional>

#include "OutputFormat.h"
#include "RunContext.h"
#include "Season.h"

namespace sferandi::stagione {

// The environment variable that fixes the exports' stamp, for automatic
// tests only.
inline constexpr const char* kStampVariable = "SFERANDI_STAGIONE_STAMP";

// What an export writes in its header, and the moment an iCalendar file or
// a PDF says it was made: the clock's, or, when kStampVariable is set, that
// stamp read as the driver reads its --stamp.
outputs::RunContext CurrentContext();

// Why a season whose matches go past what a calendar file holds (see
// CalendarFileHolds) gets none.
QString CalendarFileTooLateText();

// The formats the window exports: every one the writers know but the text
// report, which the window itself shows.
std::vector<outputs::OutputFormat> ExportFormats();

// The extension of `format`'s file, without the dot.
QString ExtensionOf(outputs::OutputFormat format);

// The file dialog's filter for `format`: its label and its extension.
QString FilterOf(outputs::OutputFormat format);

// The format a file name asks for by its extension, if any ("htm" is read
// as HTML).
std::optional<outputs::OutputFormat> FormatOfFile(const QString& path);

// Writes `season` in `format` to `path` through WriteFileAtomically, so
// that a failed write leaves what was on disk untouched; `onlyTeam` narrows
// it to one team's matches (the iCalendar of one team). Returns what is
// wrong with the file, for after its name ("non si può scrivere: il disco è
// pieno"), or nothing. A `stop` set before the file is written leaves the
// disk as it was.
std::optional<QString> ExportSeason(outputs::OutputFormat format, const season::Season& season,
                                    std::optional<int> onlyTeam,
                                    const outputs::RunContext& context, const QString& path,
                                    const std::atomic<bool>* stop = nullptr);

}  // namespace sferandi::stagione
