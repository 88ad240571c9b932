#include "ProgramIcon.h"

#include <QString>

#include "ProgramResources.h"

namespace sferandi::ui {

QIcon ProgramIcon() {
    InitProgramResources();
    QIcon icon;
    for (const int size : {16, 32, 48, 64, 128, 256}) {
        icon.addFile(QStringLiteral(":/icons/sferandi-%1.png").arg(size), QSize(size, size));
    }
    return icon;
}

}  // namespace sferandi::ui
