#pragma once

// The printed calendar laid out on pages before any is painted: the title
// and the championship's details, the teams, the matchdays in two columns
// and the grid of teams by matchday, in the units of the device that will
// be painted.

#include <QFont>
#include <QString>
#include <string_view>

#include "PageFlow.h"
#include "Season.h"

class QPaintDevice;

namespace sferandi::outputs {

// Text from UTF-8.
QString QUtf8(std::string_view text);

// A length on paper in the units of a device of `dotsPerInch`.
inline qreal DeviceLength(qreal millimetres, qreal dotsPerInch) {
    return millimetres * dotsPerInch / 25.4;
}

// Fonts from Debian's font packages: Noto Sans for Latin, Greek and
// Cyrillic, DejaVu Sans where it lacks a character; fontconfig supplies
// Noto's Arabic and Hebrew faces for names in those scripts.
QFont PrintFont(qreal points, bool bold = false, bool italic = false);

struct PrintFonts {
    QFont title = PrintFont(16, true);
    QFont section = PrintFont(12, true);
    QFont detailLabel = PrintFont(9, true);
    QFont detail = PrintFont(9);
    QFont matchday = PrintFont(9.5, true);
    QFont date = PrintFont(8.5, false, true);
    QFont match = PrintFont(9);
    QFont gridHeading = PrintFont(7.5, true);
    QFont grid = PrintFont(7.5);
    QFont footer = PrintFont(8);
};

// Fills `flow`'s pages with the whole season. `device` measures the text;
// `dotsPerInch` turns the layout's millimetres into its units. No matchday
// block and no row of the grid is split by a page break unless it is
// taller than a page, and then only between its lines.
void LayOutCalendar(PageFlow& flow, const QPaintDevice& device, qreal dotsPerInch,
                    const season::Season& season, std::string_view stamp,
                    const PrintFonts& fonts);

}  // namespace sferandi::outputs
