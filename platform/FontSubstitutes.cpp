#include "FontSubstitutes.h"

#include <QFont>
#include <QStringList>

namespace sferandi::platform {

void InstallFontSubstitutes() {
    // A narrow sans serif: the metric-compatible clones of the usual Windows
    // and Unix faces first, the widest fallback last.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Liberation Sans"),
                                QStringLiteral("Arimo"), QStringLiteral("Arial"),
                                QStringLiteral("Nimbus Sans"), QStringLiteral("Helvetica"),
                                QStringLiteral("DejaVu Sans")});
}

}  // namespace sferandi::platform
