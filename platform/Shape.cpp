#include "Shape.h"

#include <QPainter>
#include <QPen>

namespace sferandi::platform {

TShape::TShape(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TShape::SetPenWidth(int width) {
    penWidth_ = width;
    update();
}

void TShape::SetPenColor(const QColor& color) {
    penColor_ = color;
    update();
}

void TShape::SetBrush(const QBrush& brush) {
    brush_ = brush;
    update();
}

void TShape::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    // The whole stroke lies inside the shape: a pen w wide runs along a
    // rectangle inset by w / 2, so its outer edge is the shape's own edge.
    const qreal inset = penWidth_ / 2.0;
    const QRectF outline = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    painter.setBrush(brush_);
    if (penWidth_ > 0) {
        QPen pen(penColor_, penWidth_);
        pen.setJoinStyle(Qt::MiterJoin);
        painter.setPen(pen);
    } else {
        painter.setPen(Qt::NoPen);
    }
    painter.drawRect(outline);
}

}  // namespace sferandi::platform
