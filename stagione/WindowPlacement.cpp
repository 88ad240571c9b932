#include "WindowPlacement.h"

#include <QScreen>
#include <QStyle>
#include <QWidget>

namespace sferandi::stagione {

namespace {
// Room for the editors and a preview of 40 teams side by side.
constexpr QSize kPreferredSize(1100, 700);
// On a small screen the window leaves a margin for its frame and title bar.
constexpr double kScreenShare = 0.9;
// The window manager's border, on the sides without a title bar.
constexpr int kFrameBorder = 4;

// The frame the window manager will draw around the window. It is not known
// before the window is shown, so the style's title bar stands in for it.
QMargins FrameAllowance(const QWidget& window) {
    const int titleBar = window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window);
    return {kFrameBorder, titleBar + kFrameBorder, kFrameBorder, kFrameBorder};
}
}  // namespace

QSize DefaultWindowSize(const QRect& available) {
    const QSize share(static_cast<int>(available.width() * kScreenShare),
                      static_cast<int>(available.height() * kScreenShare));
    return kPreferredSize.boundedTo(share);
}

QRect FitWithin(const QRect& wanted, const QRect& available) {
    QRect fitted(wanted.topLeft(), wanted.size().boundedTo(available.size()));
    fitted.moveLeft(qBound(available.left(), fitted.left(), available.right() - fitted.width() + 1));
    fitted.moveTop(qBound(available.top(), fitted.top(), available.bottom() - fitted.height() + 1));
    return fitted;
}

void PlaceWindow(QWidget& window, const QByteArray& saved) {
    const QRect available =
        window.screen()->availableGeometry().marginsRemoved(FrameAllowance(window));
    if (saved.isEmpty() || !window.restoreGeometry(saved)) {
        QRect rect(QPoint(), DefaultWindowSize(available));
        rect.moveCenter(available.center());
        window.setGeometry(rect);
    }
    // A maximised window already fills the screen as the window manager sees fit.
    if (window.isMaximized() || window.isFullScreen()) {
        return;
    }
    // The layout enlarges a smaller window to its minimum when shown: fit that.
    const QRect wanted(window.geometry().topLeft(),
                       window.geometry().size().expandedTo(window.minimumSizeHint()));
    window.setGeometry(FitWithin(wanted, available));
}

}  // namespace sferandi::stagione
