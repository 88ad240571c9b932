#include "FormScrollArea.h"

#include <QEvent>
#include <QScrollBar>
#include <algorithm>

namespace sferandi::stagione {

FormScrollArea::FormScrollArea(QWidget* form, QWidget* parent) : QScrollArea(parent) {
    setWidget(form);
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    // The scroll bar takes its width from the form's only when it shows.
    connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, [this] { updateGeometry(); });
}

QSize FormScrollArea::minimumSizeHint() const {
    QSize least = QScrollArea::minimumSizeHint();
    if (widget() != nullptr) {
        const int formWidth = widget()->minimumSizeHint().width();
        if (formWidth > 0) {
            const int bar =
                verticalScrollBar()->maximum() > 0 ? verticalScrollBar()->sizeHint().width() : 0;
            least.setWidth(std::max(least.width(), formWidth + bar + 2 * frameWidth()));
        }
    }
    return least;
}

bool FormScrollArea::eventFilter(QObject* watched, QEvent* event) {
    // The form's layout changed, when it is first built above all: the
    // least width changes with it.
    if (watched == widget() && event->type() == QEvent::LayoutRequest) {
        updateGeometry();
    }
    return QScrollArea::eventFilter(watched, event);
}

}  // namespace sferandi::stagione
