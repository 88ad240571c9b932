#pragma once

// What went wrong with a file on disk, in our own Italian words: the
// system's error numbers become sentences a secretary can act on ("il disco
// è pieno"), never the system's English text.

#include <QString>
#include <filesystem>
#include <string>
#include <sys/types.h>

namespace sferandi::season {

struct FileAccessFault {
    // What is wrong, starting in lower case, without the file's name, so
    // that each front end may put its own subject first: "non si può
    // scrivere: il disco è pieno", "è una cartella, non un file".
    std::string reason;
    // The file holds more than the reader's limit; the reader may say so
    // in its own words.
    bool tooLarge = false;
};

// The cause behind a failed system call, for after a colon: "il disco è
// pieno", "permesso negato".
std::string SystemErrorText(int errorNumber);

// `doing` ("non si può scrivere") and the cause behind `errorNumber`.
FileAccessFault SystemFault(std::string_view doing, int errorNumber);

// Why a file of `mode` (as stat gives it) is not one that holds a season
// or a list: "è una pipe, non un file". Empty for a regular file.
std::string NotRegularText(mode_t mode);

// The path the system knows, as bytes, from the text the window holds.
// The driver builds its paths from its arguments' bytes instead, so that
// a name that is not UTF-8 is kept as given.
std::filesystem::path OsPath(const QString& path);

}  // namespace sferandi::season
