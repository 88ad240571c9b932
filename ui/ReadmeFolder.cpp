#include "ReadmeFolder.h"

#include <QDir>
#include <QFileInfo>

namespace sferandi::ui {

namespace {

// Where the installation puts the Readme, seen from the program's folder.
constexpr char kDocumentationFromProgram[] = SFERANDI_README_FROM_PROGRAM;

}  // namespace

QString ReadmeFolder(const QString& programPath) {
    const QString name = QStringLiteral("Readme.txt");
    if (QFileInfo::exists(QDir::current().absoluteFilePath(name))) {
        return {};
    }
    const QDir documentation(QFileInfo(programPath).absoluteDir().absoluteFilePath(
        QString::fromUtf8(kDocumentationFromProgram)));
    if (QFileInfo::exists(documentation.absoluteFilePath(name))) {
        return QDir::cleanPath(documentation.absolutePath());
    }
    return {};
}

}  // namespace sferandi::ui
