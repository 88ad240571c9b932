/*
 * Installs the catalogue for the whole application only if it loads; the translator stays the
 * caller's and must outlive its use.
 */
#include "ItalianTranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace sferandi::platform {

bool InstallItalianTranslation(QTranslator& translator) {
    const QString directory = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    return translator.load(QStringLiteral("qtbase_it"), directory) &&
           QCoreApplication::installTranslator(&translator);
}

}  // namespace sferandi::platform
