/*
 * Sorts a request into address or local file and hands either, as a URL, to the replaceable
 * opener, whose answer becomes the result.
 */
#include "ShellExecute.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>

namespace sferandi::platform {

namespace {

// One letter before a colon is a drive, not a scheme.
bool HasScheme(const QString& file) { return QUrl(file).scheme().size() > 1; }

}  // namespace

Replaceable<bool(const QUrl&)> OpenUrlFunction{[](const QUrl& target) {
    return QDesktopServices::openUrl(target);
}};

bool ShellExecute(QWidget* /*owner*/, const QString& operation, const QString& file,
                  const QString& parameters, const QString& directory, int /*showCommand*/) {
    if (operation != QLatin1String("open") || !parameters.isEmpty() || file.isEmpty()) {
        return false;
    }
    // "C:/a.txt" parses with the one-letter scheme "c" and goes on as a file name; "mailto:" has
    // six letters and is opened here.
    if (HasScheme(file)) {
        return OpenUrlFunction(QUrl(file));
    }
    const QDir base = directory.isEmpty() ? QDir::current() : QDir(directory);
    // An absolute `file` comes back unchanged, so `base` matters only for relative names.
    const QString path = base.absoluteFilePath(file);
    if (!QFileInfo::exists(path)) {
        return false;
    }
    return OpenUrlFunction(QUrl::fromLocalFile(path));
}

}  // namespace sferandi::platform
