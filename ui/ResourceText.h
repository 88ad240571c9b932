#pragma once

// Texts compiled into the program.

#include <QString>

namespace sferandi::ui {

// The text under `alias`, read as UTF-8, without the line break that ends
// its last line. A text the program lacks is an error of class Exception.
QString ResourceText(const QString& alias);

}  // namespace sferandi::ui
