#pragma once

// A colour fixed in a layout was chosen against the colour next to it: navy
// captions and blue links on the light window colour, the window's text on
// a silver box. Under a dark desktop palette the partner that was left to
// the desktop turns dark as well, and the text can no longer be read.

class QWidget;

namespace sferandi::platform {

// On `window` and every widget in it that sets one colour of a pair in its
// own palette (text and window, text and base, button text and button), sets
// the other colour of the pair as well, from the style's standard palette:
// the light one that the fixed colours were chosen for.
void FixPartnerColours(QWidget& window);

}  // namespace sferandi::platform
