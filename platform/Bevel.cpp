#include "Bevel.h"

#include <QPainter>

namespace sferandi::platform {

TBevel::TBevel(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TBevel::SetShape(Shape shape) {
    shape_ = shape;
    update();
}

void TBevel::SetStyle(Style style) {
    style_ = style;
    update();
}

void TBevel::paintEvent(QPaintEvent* /*event*/) {
    // Light falls from the top left: a sunk box is shadowed along its top and
    // left edges and lit along the others; a raised one the other way round.
    const QColor shadow = palette().color(QPalette::Dark);
    const QColor highlight = palette().color(QPalette::Light);
    const QColor& first = style_ == bsLowered ? shadow : highlight;
    const QColor& second = style_ == bsLowered ? highlight : shadow;
    const int right = width() - 1;
    const int bottom = height() - 1;

    QPainter painter(this);
    if (shape_ == bsTopLine) {
        painter.setPen(first);
        painter.drawLine(0, 0, right, 0);
        painter.setPen(second);
        painter.drawLine(0, 1, right, 1);
        return;
    }
    painter.setPen(first);
    painter.drawLine(0, bottom, 0, 0);
    painter.drawLine(0, 0, right - 1, 0);
    painter.setPen(second);
    painter.drawLine(right, 0, right, bottom);
    painter.drawLine(right, bottom, 1, bottom);
}

}  // namespace sferandi::platform
