#pragma once

// Where the season window opens. A geometry saved on a larger screen, or
// one that Qt refuses because the screen has changed, would otherwise leave
// the window at its form's size, which may be wider than a small screen and
// cut off the preview's right edge. The window is always brought within the
// screen's available area (without the panels and docks).

#include <QByteArray>
#include <QRect>
#include <QSize>

class QWidget;

namespace sferandi::stagione {

// The size of the window on first run: roomy, yet well within the screen.
QSize DefaultWindowSize(const QRect& available);

// `wanted`, shrunk to fit `available` and moved inside it.
QRect FitWithin(const QRect& wanted, const QRect& available);

// Restores `saved` (from QWidget::saveGeometry) or, if there is none or Qt
// refuses it, centres the window at its default size; then fits it to the
// screen it opens on.
void PlaceWindow(QWidget& window, const QByteArray& saved);

}  // namespace sferandi::stagione
