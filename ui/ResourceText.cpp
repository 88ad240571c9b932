/*
 * Loads a compiled-in text through Qt's resource system and returns it as a string.
 */
#include "ResourceText.h"

#include <QFile>

#include <stdexcept>

#include "ProgramResources.h"

namespace sferandi::ui {

QString ResourceText(const QString& alias) {
    InitProgramResources();
    QFile file(alias);
    if (!file.open(QIODevice::ReadOnly)) {
        throw std::runtime_error("Risorsa mancante: " + alias.toStdString());
    }
    QString text = QString::fromUtf8(file.readAll());
    // Removes one break at most: a text ending in two keeps the first.
    if (text.endsWith(QLatin1Char('\n'))) {
        text.chop(1);
    }
    return text;
}

}  // namespace sferandi::ui
