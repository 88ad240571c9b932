#pragma once

// What only an X11 desktop tells: the frame a window manager will draw
// around a window not yet shown, and the destruction of a window by another
// program. Off X11 both answer nothing.

#include <QByteArray>
#include <QMargins>
#include <QWindow>

#include <optional>

namespace sferandi::platform {

// The frame's left, top, right and bottom widths in device pixels, as the
// window manager announces them before it maps the window (the extended
// window manager hints' _NET_REQUEST_FRAME_EXTENTS); nothing when the program
// does not run on X11, when the window manager does not take the request, or
// when no answer comes within a quarter of a second.
std::optional<QMargins> AskFrameExtentsX11(WId window);

// Whether a native event that Qt passes on (QWidget::nativeEvent) says that
// `window` has been destroyed, as `xdotool windowclose` does to it.
bool IsX11DestroyNotify(const QByteArray& eventType, const void* message, WId window);

}  // namespace sferandi::platform
