#pragma once

// The shell's "open": a document or an address handed to the application
// that the desktop associates with it.

#include <QString>
#include <QUrl>

#include "Replaceable.h"

class QWidget;

namespace sferandi::platform {

inline constexpr int SW_SHOWNORMAL = 1;

// With the operation "open", opens `file` with its associated application:
// an address with a scheme ("https:", "mailto:") as it is; anything else as a
// file name, resolved against `directory` or, when that is empty, against
// the process's current directory. Nothing runs through a command line.
// Returns false, having shown nothing, for another operation, for
// parameters (the desktop's opener takes none), for a file that does not
// exist, or when the desktop cannot open the target. The owner and the show
// command are accepted for the call's shape; the desktop decides both.
bool ShellExecute(QWidget* owner, const QString& operation, const QString& file,
                  const QString& parameters, const QString& directory, int showCommand);

// What finally opens the target: the desktop's opener unless a test has put
// a function here.
extern Replaceable<bool(const QUrl& target)> OpenUrlFunction;

}  // namespace sferandi::platform
