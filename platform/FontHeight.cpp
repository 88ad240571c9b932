#include "FontHeight.h"

#include <QFont>
#include <QVariant>
#include <QWidget>

namespace sferandi::platform {

namespace {

void ApplyFontHeight(QWidget& widget) {
    const QVariant height = widget.property("fontHeight");
    if (!height.isValid()) {
        return;
    }
    // The layouts only use negative heights; a positive one (a cell height,
    // leading included) is taken as the same number of pixels, near enough.
    const int pixels = qAbs(height.toInt());
    if (pixels == 0) {
        return;
    }
    QFont font = widget.font();
    font.setPixelSize(pixels);
    widget.setFont(font);
}

}  // namespace

void ApplyFontHeights(QWidget& root) {
    ApplyFontHeight(root);
    for (QWidget* child : root.findChildren<QWidget*>()) {
        ApplyFontHeight(*child);
    }
}

}  // namespace sferandi::platform
