/*
 * Reads the primary display's geometry through a replaceable call, which ScreenHeight() also goes
 * through.
 */
#include "Screen.h"

#include <QGuiApplication>
#include <QScreen>

namespace sferandi::platform {

Replaceable<QRect()> PrimaryScreenGeometry{[] {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // With no screen, ScreenHeight() gives 0.
    return screen != nullptr ? screen->geometry() : QRect();
}};

int ScreenHeight() { return PrimaryScreenGeometry().height(); }

}  // namespace sferandi::platform
