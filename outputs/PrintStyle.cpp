#include "PrintStyle.h"

#include <QStringList>

namespace sferandi::outputs {

QString QUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QFont PrintFont(qreal points, bool bold, bool italic) {
    QFont font;
    // Chinese and Japanese names fall to the small CJK face the package
    // recommends, where it is installed, before any other the system has.
    font.setFamilies({QStringLiteral("Noto Sans"), QStringLiteral("DejaVu Sans"),
                      QStringLiteral("WenQuanYi Micro Hei")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    font.setKerning(true);
    return font;
}

PrintFonts::PrintFonts(const QPaintDevice& device, qreal factor)
    : scale(factor),
      title(PrintFont(16 * factor, true), &device),
      section(PrintFont(12 * factor, true), &device),
      detailLabel(PrintFont(9 * factor, true), &device),
      detail(PrintFont(9 * factor), &device),
      matchday(PrintFont(9.5 * factor, true), &device),
      date(PrintFont(8.5 * factor, false, true), &device),
      match(PrintFont(kMatchPoints * factor), &device),
      gridHeading(PrintFont(7.5 * factor, true), &device),
      grid(PrintFont(7.5 * factor), &device),
      footer(PrintFont(8), &device) {}

}  // namespace sferandi::outputs
