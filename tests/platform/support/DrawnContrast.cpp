/*
 * Renders part of a widget to an image, counts its pixels by exact colour, then returns the
 * largest contrast ratio between the most frequent colour and the others. Each ratio comes from
 * linearised sRGB channels weighted into a luminance. The dark palette takes no part in the
 * measuring.
 */
#include "DrawnContrast.h"

#include <QColor>
#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace sferandi::testing {

namespace {

double Linear(double channel) {
    // Expects a channel scaled to 0..1, hence the divisions by 255 in Luminance.
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double Luminance(QRgb colour) {
    return 0.2126 * Linear(qRed(colour) / 255.0) + 0.7152 * Linear(qGreen(colour) / 255.0) +
           0.0722 * Linear(qBlue(colour) / 255.0);
}

double Contrast(QRgb a, QRgb b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    // The 0.05 keeps black from dividing by zero: white on black gives 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace

QPalette DarkDesktopPalette() {
    const QColor window(0x35, 0x35, 0x35);
    const QColor text(0xf0, 0xf0, 0xf0);
    QPalette dark(text, window);
    dark.setColor(QPalette::Base, QColor(0x2a, 0x2a, 0x2a));
    dark.setColor(QPalette::Text, text);
    dark.setColor(QPalette::Button, window);
    dark.setColor(QPalette::ButtonText, text);
    dark.setColor(QPalette::Mid, QColor(0x50, 0x50, 0x50));
    return dark;
}

double DrawnContrast(QWidget& widget, const QRect& area) {
    // RGB32 makes every pixel opaque, so alpha cannot split one colour into several keys.
    const QImage image = widget.grab(area).toImage().convertToFormat(QImage::Format_RGB32);
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            ++counts[image.pixel(x, y)];
        }
    }
    QRgb background = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            background = it.key();
        }
    }
    // A colour against itself gives 1, so a blank area returns 1.
    double best = 1.0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        best = std::max(best, Contrast(background, it.key()));
    }
    return best;
}

}  // namespace sferandi::testing
