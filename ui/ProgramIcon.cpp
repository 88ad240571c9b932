#include "ProgramIcon.h"

#include <QCoreApplication>
#include <QImage>
#include <QPixmap>
#include <QResource>
#include <QString>

#include "ProgramResources.h"

namespace sferandi::ui {

namespace {

QIcon* sharedIcon = nullptr;

// One size of the icon, from the pixels the build wrote out of its PNG
// picture (resources/IconPixels.cpp): read where they lie, not decoded.
QPixmap IconSize(int size) {
    const QResource pixels(QStringLiteral(":/icons/sferandi-%1.argb").arg(size));
    const qint64 bytesPerLine = qint64(size) * 4;
    if (pixels.compressionAlgorithm() != QResource::NoCompression ||
        pixels.size() != bytesPerLine * size) {
        return {};
    }
    // Kept as they are: the window system takes icons in this very form, so
    // every window that is given the icon sends it without converting it.
    const QImage image(pixels.data(), size, size, bytesPerLine, QImage::Format_ARGB32);
    return QPixmap::fromImage(image, Qt::NoFormatConversion);
}

QIcon LoadProgramIcon() {
    InitProgramResources();
    QIcon icon;
    for (const int size : {16, 32, 48, 64, 128, 256}) {
        icon.addPixmap(IconSize(size));
    }
    return icon;
}

}  // namespace

QIcon ProgramIcon() {
    // The application and both windows ask for the icon as the program
    // starts: make it once. The copy goes with the application object,
    // before Qt's painting system does.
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
