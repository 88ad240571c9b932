#pragma once

// The pictures and texts compiled into the program (resources/sferandi.qrc,
// the configured texts.qrc and the icon's pixels).

namespace sferandi::ui {

// Makes the resources readable under their ":/" aliases. They are linked from
// a static library, whose members the linker takes only when something calls
// into them: this call is that something. Calling it again does no harm.
void InitProgramResources();

}  // namespace sferandi::ui
