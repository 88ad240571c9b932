#include "ProgramResources.h"

#include <QtCore/qglobal.h>

// Q_INIT_RESOURCE declares the resource's registration function in the
// current namespace, so it is used outside the program's own.
static void InitCompiledResources() {
    Q_INIT_RESOURCE(sferandi);
    Q_INIT_RESOURCE(texts);
    Q_INIT_RESOURCE(icon_pixels);
}

namespace sferandi::ui {

void InitProgramResources() { InitCompiledResources(); }

}  // namespace sferandi::ui
