#include "ProgramIcon.h"

#include <QCoreApplication>
#include <QString>

#include "ProgramResources.h"

namespace sferandi::ui {

namespace {

QIcon* sharedIcon = nullptr;

QIcon LoadProgramIcon() {
    InitProgramResources();
    QIcon icon;
    for (const int size : {16, 32, 48, 64, 128, 256}) {
        icon.addFile(QStringLiteral(":/icons/sferandi-%1.png").arg(size), QSize(size, size));
    }
    return icon;
}

}  // namespace

QIcon ProgramIcon() {
    // Adding a file decodes its picture at once, and the application and both
    // windows ask for the icon as the program starts: decode the six sizes
    // once. The copy goes with the application object, before Qt's painting
    // system does.
    if (sharedIcon == nullptr) {
        sharedIcon = new QIcon(LoadProgramIcon());
        qAddPostRoutine([] {
            delete sharedIcon;
            sharedIcon = nullptr;
        });
    }
    return *sharedIcon;
}

}  // namespace sferandi::ui
