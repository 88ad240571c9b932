#pragma once

// The layouts name the fonts of the desktop they were drawn on; these are
// mapped to similar fonts that are installed here.

namespace sferandi::platform {

// Registers, for each font the layouts name, a list of look-alikes in order
// of preference. Qt takes the first one installed.
void InstallFontSubstitutes();

}  // namespace sferandi::platform
