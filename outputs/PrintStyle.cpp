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

PrintFonts::PrintFonts(qreal factor)
    : scale(factor),
      title(PrintFont(16 * factor, true)),
      section(PrintFont(12 * factor, true)),
      detailLabel(PrintFont(9 * factor, true)),
      detail(PrintFont(9 * factor)),
      matchday(PrintFont(9.5 * factor, true)),
      date(PrintFont(8.5 * factor, false, true)),
      match(PrintFont(kMatchPoints * factor)),
      gridHeading(PrintFont(7.5 * factor, true)),
      grid(PrintFont(7.5 * factor)),
      footer(PrintFont(8)) {}

}  // namespace sferandi::outputs
