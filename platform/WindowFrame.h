#pragma once

// The frame that the desktop draws around a window (title bar and borders),
// and the placing of a window by that outer frame.

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace sferandi::platform {

// How far the desktop's frame reaches beyond `window`'s client area on each
// side. Once the window is shown the platform knows it; before the first
// showing, on an X11 desktop, the window manager is asked what it will draw
// (a reply takes a few milliseconds; without one the margins are zero).
// Creates the native window if it does not exist yet.
QMargins FrameMargins(QWidget& window);

// The top-left corner that centres an outer frame of `outer` size on `area`,
// never above or left of the area's corner.
QPoint CentredCorner(const QRect& area, const QSize& outer);

// Puts the outer frame of `window`, whose margins are `frame`, at `corner`.
// The client area is placed, so that the window manager keeps it exactly
// there whatever frame it draws.
void MoveFrameTo(QWidget& window, const QMargins& frame, QPoint corner);

// Centres `window`, already at its final size, by its outer frame on the
// primary screen's area free of panels: for dialogs that have no shown
// window to sit over.
void CentreOnScreen(QWidget& window);

}  // namespace sferandi::platform
