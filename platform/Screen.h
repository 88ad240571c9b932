#pragma once

// The screen on which the program's windows are placed: the primary display.

#include <QRect>

#include "Replaceable.h"

namespace sferandi::platform {

// The whole primary display in pixels, task bars included.
extern Replaceable<QRect()> PrimaryScreenGeometry;

int ScreenHeight();

}  // namespace sferandi::platform
