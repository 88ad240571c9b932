#include "FontSubstitutes.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFont>
#include <QFontDatabase>
#include <QHash>
#include <QSet>
#include <QWidget>

#include "FontMerging.h"

namespace sferandi::platform {

void InstallFontSubstitutes() {
    // A narrow sans serif: the metric-compatible clones of the usual Windows
    // and Unix faces first, the widest fallback last.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Liberation Sans"),
                                QStringLiteral("Arimo"), QStringLiteral("Arial"),
                                QStringLiteral("Nimbus Sans"), QStringLiteral("Helvetica"),
                                QStringLiteral("DejaVu Sans")});
    // A wide, open sans serif: DejaVu Sans grew out of a face drawn to its
    // proportions.
    QFont::insertSubstitutions(QStringLiteral("Verdana"),
                               {QStringLiteral("DejaVu Sans"), QStringLiteral("Bitstream Vera Sans"),
                                QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                                QStringLiteral("Arial"), QStringLiteral("Nimbus Sans")});
    // A narrower sans serif for small print.
    QFont::insertSubstitutions(QStringLiteral("Tahoma"),
                               {QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("Liberation Sans"),
                                QStringLiteral("Arimo"), QStringLiteral("Arial"),
                                QStringLiteral("Nimbus Sans"), QStringLiteral("DejaVu Sans")});
    // A book serif: the metric-compatible clones first.
    QFont::insertSubstitutions(QStringLiteral("Times New Roman"),
                               {QStringLiteral("Liberation Serif"), QStringLiteral("Tinos"),
                                QStringLiteral("Nimbus Roman"), QStringLiteral("Times"),
                                QStringLiteral("DejaVu Serif")});
}

QStringList LookAlikesInPlaceOf(const QString& family) {
    // Asked from the windows' thread only, a few times per window.
    static QHash<QString, QStringList> known;
    static QSet<QString> installed;
    const auto found = known.constFind(family);
    if (found != known.constEnd()) {
        return *found;
    }
    QStringList lookAlikes = QFont::substitutes(family);
    if (!lookAlikes.isEmpty() && installed.isEmpty()) {
        // Named without the foundry Qt adds when two make the same family.
        for (const QString& name : QFontDatabase::families()) {
            installed.insert(name.section(QStringLiteral(" ["), 0, 0).toCaseFolded());
        }
    }
    const auto isInstalled = [](const QString& name) { return installed.contains(name.toCaseFolded()); };
    if (isInstalled(family)) {
        lookAlikes.clear();
    }
    // Qt would pass over the ones before the first installed one.
    while (!lookAlikes.isEmpty() && !isInstalled(lookAlikes.first())) {
        lookAlikes.removeFirst();
    }
    known.insert(family, lookAlikes);
    return lookAlikes;
}

namespace {

// Every printable character of Latin-1.
const QString& Latin1() {
    static const QString characters = [] {
        QString text;
        for (char16_t code = 0x20; code <= 0xFF; ++code) {
            if (code < 0x7F || code >= 0xA0) {
                text.append(QChar(code));
            }
        }
        return text;
    }();
    return characters;
}

}  // namespace

LayoutFontScope::LayoutFontScope() { QCoreApplication::instance()->installEventFilter(this); }

LayoutFontScope::~LayoutFontScope() { QCoreApplication::instance()->removeEventFilter(this); }

bool LayoutFontScope::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::FontChange || !watched->isWidgetType()) {
        return false;
    }
    auto* widget = static_cast<QWidget*>(watched);
    // A family the widget inherits was its parent's to replace.
    if (!widget->testAttribute(Qt::WA_SetFont) || widget->font().families().isEmpty()) {
        return false;
    }
    QFont font = widget->font();
    bool changed = false;
    const QStringList lookAlikes = LookAlikesInPlaceOf(font.families().first());
    if (!lookAlikes.isEmpty()) {
        font.setFamilies(lookAlikes + font.families().mid(1));
        changed = true;
    }
    // The layouts' own texts are Latin-1. A label chooses for its caption
    // itself, when it needs its face.
    if (AsksForFallbackFonts(font) && !widget->inherits("QLabel") && FaceHasEvery(font, Latin1())) {
        font = WithFallbackFonts(font, false);
        changed = true;
    }
    if (!changed) {
        return false;
    }
    // Sends the change the widget sees; this one stops here.
    widget->setFont(font);
    return true;
}

}  // namespace sferandi::platform
