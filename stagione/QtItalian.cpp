/*
 * Puts Qt's own texts into Italian for the whole application.
 */
#include "QtItalian.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace sferandi::stagione {

bool InstallQtItalian(QCoreApplication& application) {
    auto* translator = new QTranslator(&application);
    if (!translator->load(QStringLiteral("qtbase_it"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(translator)) {
        // Installing is tried only after a successful load; on either failure the translator goes
        // now rather than staying with the application until it ends.
        delete translator;
        return false;
    }
    return true;
}

}  // namespace sferandi::stagione
