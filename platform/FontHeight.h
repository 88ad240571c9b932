#pragma once

// Font sizes given in pixels. A layout asks for one with the dynamic
// property "fontHeight" on a window or control: -N wants characters N
// pixels high, whatever the screen's resolution, so that the text fits the
// pixel positions of the layout.

class QWidget;

namespace sferandi::platform {

// Gives `root` and each control inside it that carries "fontHeight" a font
// of that many pixels; the others keep (or inherit) theirs.
void ApplyFontHeights(QWidget& root);

}  // namespace sferandi::platform
