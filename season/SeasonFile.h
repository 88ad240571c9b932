#pragma once

// The season file: a versioned JSON document that holds a SeasonSpec, the
// seed of a draw included, so that a season can be saved and drawn again
// exactly, next week or on another machine. Reading is all or nothing: a
// file that is not a whole, valid season of a known version is refused
// with one Italian sentence that names what is wrong.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>

#include "AskedSeason.h"

namespace sferandi::season {

// The newest version read. Version 2 adds the championship's name
// ("nome") and the clubs' grounds and home kick-offs ("campi",
// "orari_casa"); a season without any of them is still written as version
// 1, which earlier releases read.
// Version 3 adds the identities of the season and of its clubs
// ("identita") and the calendar as planned ("calendario"), which is shown
// as saved when the file is opened again, and, once it is published, the
// moment and every change recorded since ("pubblicazione", see
// PublicationFile.h), which must hold on that calendar.
inline constexpr std::int32_t kSeasonFileVersion = 3;
// Far above any season (40 names, a thousand constraints): a larger file is
// not one, and is refused before it is read.
inline constexpr qint64 kMaxSeasonFileBytes = 1024 * 1024;
// The MIME type and extension under which the desktop knows the file.
inline constexpr const char* kSeasonFileMimeType = "application/x-sferandi-stagione+json";
inline constexpr const char* kSeasonFileExtension = "sferandi";

struct SeasonFileError {
    // What is wrong, starting in lower case, without the file's name:
    // "non è JSON valido al byte 12: manca \",\" tra due valori".
    std::string reason;
};

using SeasonFileRead = std::variant<SeasonSpec, SeasonFileError>;

// The document's bytes: indented UTF-8 JSON ending with a line feed.
QByteArray SeasonFileBytes(const SeasonSpec& asked);

// The SeasonSpec a document holds. Its structure and values are checked here;
// what makes a season impossible (41 teams, a matchday out of range) is
// left to Validate.
SeasonFileRead ParseSeasonFile(QByteArrayView bytes);

// Reads and parses the file at `path`: a regular file only, refused
// before it is read if it is anything else (a pipe, a device, a folder).
SeasonFileRead ReadSeasonFile(const std::filesystem::path& path);
SeasonFileRead ReadSeasonFile(const QString& path);

// Where the file as it was before the last save is kept: "NAME~".
std::filesystem::path BackupPath(const std::filesystem::path& path);

// Writes the file through WriteFileAtomically: whatever fails, what was on
// disk stays untouched, and a target that is not a regular file is left
// alone. The file it replaces is kept first as BackupPath, since from
// version 3 on it holds a calendar that cannot be drawn again. Returns the
// reason of a failure, or nothing.
std::optional<SeasonFileError> WriteSeasonFile(const std::filesystem::path& path,
                                               const SeasonSpec& asked);
std::optional<SeasonFileError> WriteSeasonFile(const QString& path, const SeasonSpec& asked);

}  // namespace sferandi::season
