#pragma once

// What every printed layout shares: text from UTF-8, lengths on paper in a
// device's units, and the fonts, at their normal sizes or scaled.

#include <QColor>
#include <QFont>
#include <QHashFunctions>
#include <QPaintDevice>
#include <QString>
#include <string_view>

namespace sferandi::outputs {

// Text from UTF-8.
QString QUtf8(std::string_view text);

// A length on paper in the units of a device of `dotsPerInch`.
inline qreal DeviceLength(qreal millimetres, qreal dotsPerInch) {
    return millimetres * dotsPerInch / 25.4;
}

// The smallest type a match or a date is printed in: below it a sheet on
// the noticeboard cannot be read at arm's length.
inline constexpr qreal kMinLegiblePoints = 6;

// Fonts from Debian's font packages: Noto Sans for Latin, Greek and
// Cyrillic, DejaVu Sans where it lacks a character; fontconfig supplies
// Noto's Arabic and Hebrew faces for names in those scripts.
QFont PrintFont(qreal points, bool bold = false, bool italic = false);

// Every font at `scale` times its normal size; a match is in 9 points.
// Made for the device they print on, so that every text in one font
// shares the face looked up once, instead of looking it up again.
struct PrintFonts {
    explicit PrintFonts(const QPaintDevice& device, qreal factor = 1);

    qreal scale;
    QFont title;
    QFont section;
    QFont detailLabel;
    QFont detail;
    QFont matchday;
    QFont date;
    QFont match;
    QFont gridHeading;
    QFont grid;
    QFont footer;
};

// A hash of a font that QFont's == agrees with, from what tells the print's
// fonts apart (size, weight, slant): Qt's own hashes every family name.
inline std::size_t PrintFontHash(const QFont& font, std::size_t seed = 0) {
    return qHashMulti(seed, font.pointSizeF(), font.weight(), font.italic());
}

inline constexpr qreal kMatchPoints = 9;
// Type fitted to a page is tried in steps of a quarter point.
inline constexpr qreal kTypeStep = 0.25;

// The fill of a home match's cell or row, and of a rest's, wherever a grid
// or a table shows them.
inline const QColor kHomeFill(0xE6, 0xEE, 0xFB);
inline const QColor kRestFill(0xE4, 0xE4, 0xE4);

}  // namespace sferandi::outputs
