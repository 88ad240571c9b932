#include "Label.h"

#include <QEvent>
#include <QMouseEvent>

namespace sferandi::platform {

Replaceable<int(const QLabel&)> LabelTextWidth{[](const QLabel& label) {
    return label.sizeHint().width();
}};

TLabel::TLabel(QWidget* parent) : QLabel(parent) {}

void TLabel::SetCaption(const QString& caption) {
    setText(caption);
    if (autoSize_) {
        FitToCaption();
    }
}

void TLabel::SetAutoSize(bool autoSize) {
    autoSize_ = autoSize;
    if (autoSize_) {
        FitToCaption();
    }
}

void TLabel::FitToCaption() { resize(LabelTextWidth(*this), sizeHint().height()); }

void TLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange && autoSize_) {
        FitToCaption();
    }
}

void TLabel::mousePressEvent(QMouseEvent* event) {
    // Taking the press is what brings the release here.
    if (event->button() == Qt::LeftButton) {
        event->accept();
        return;
    }
    QLabel::mousePressEvent(event);
}

void TLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        event->accept();
        // Released elsewhere: the user changed their mind.
        if (rect().contains(event->position().toPoint())) {
            emit Click();
        }
        return;
    }
    QLabel::mouseReleaseEvent(event);
}

}  // namespace sferandi::platform
