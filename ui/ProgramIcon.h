#pragma once

// The program's icon, as the windows' title bars and the desktop show it.

#include <QIcon>

namespace sferandi::ui {

// Every drawn size, from 16 to 256 pixels, so that no size is scaled from a
// distant one.
QIcon ProgramIcon();

}  // namespace sferandi::ui
