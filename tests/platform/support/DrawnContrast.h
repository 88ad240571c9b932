#pragma once

// Whether text can be read as a window draws it, measured on its pixels.

#include <QPalette>
#include <QRect>

class QWidget;

namespace sferandi::testing {

// A palette such as a dark desktop theme gives: light text on dark window,
// base and button colours.
QPalette DarkDesktopPalette();

// The contrast ratio (1 to 21, as the web's accessibility guidelines define
// it) between the colour that covers most of `area` of `widget`, as drawn,
// and the pixel there that stands out most from it: for an area holding
// text on its background, the contrast of the text.
double DrawnContrast(QWidget& widget, const QRect& area);

}  // namespace sferandi::testing
