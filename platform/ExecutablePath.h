#pragma once

// The full path of the running executable, which the application object
// gives as its ExeName.

#include <QString>

namespace sferandi::platform {

// Qt's application file path while an application object exists; before
// that, or without one, the file the kernel names as this process's image.
QString ExecutablePath();

}  // namespace sferandi::platform
