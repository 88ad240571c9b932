/*
 * Positions a window by the rectangle its frame occupies. CentreOnScreen takes the margins from
 * FrameMargins, adds them to the client size to get the outer size, lets CentredCorner pick the
 * corner and passes that and the same margins to MoveFrameTo. The margins come from the platform
 * when it knows them, otherwise from the X11 window manager.
 */
#include "WindowFrame.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

#include "X11Desktop.h"

namespace sferandi::platform {

QMargins FrameMargins(QWidget& window) {
    // Called for its side effect: it creates the native window, without which a widget not yet
    // shown may have no handle.
    window.winId();
    QWindow* handle = window.windowHandle();
    if (handle == nullptr) {
        return {};
    }
    if (handle->isVisible()) {
        if (const QMargins known = handle->frameMargins(); !known.isNull()) {
            return known;
        }
    }
    // The platform learns the frame only once the window manager has framed
    // the shown window: before that only the window manager can tell.
    if (const auto asked = AskFrameExtentsX11(handle->winId())) {
        // The answer is in device pixels, Qt geometry is not: a title bar of 60 at ratio 2 counts
        // as 30.
        const qreal ratio = handle->devicePixelRatio();
        return QMargins(qRound(asked->left() / ratio), qRound(asked->top() / ratio),
                        qRound(asked->right() / ratio), qRound(asked->bottom() / ratio));
    }
    return handle->frameMargins();
}

QPoint CentredCorner(const QRect& area, const QSize& outer) {
    // With a width of 1000 and an outer width of 1200 the half difference is -100, raised to 0:
    // the excess runs off the right.
    return {area.x() + std::max(0, (area.width() - outer.width()) / 2),
            area.y() + std::max(0, (area.height() - outer.height()) / 2)};
}

void MoveFrameTo(QWidget& window, const QMargins& frame, QPoint corner) {
    window.setGeometry(QRect(corner + QPoint(frame.left(), frame.top()), window.size()));
}

void CentreOnScreen(QWidget& window) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return;
    }
    const QMargins frame = FrameMargins(window);
    MoveFrameTo(window, frame,
                CentredCorner(screen->availableGeometry(), window.size().grownBy(frame)));
}

}  // namespace sferandi::platform
