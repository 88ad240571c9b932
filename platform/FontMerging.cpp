/*
 * Reads and sets one flag of a font's style strategy, NoFontMerging, and turns it off for a widget
 * only when a text needs it.
 */
#include "FontMerging.h"

#include <QChar>
#include <QFontMetrics>
#include <QWidget>

namespace sferandi::platform {

bool FaceHasEvery(const QFont& font, QStringView text) {
    // With merging off, the metrics answer for the face alone.
    const QFontMetrics face(WithFallbackFonts(font, false));
    for (const char32_t character : text.toUcs4()) {
        const bool lineBreak = character == u'\n' || character == u'\r' || character == QChar::LineSeparator ||
                               character == QChar::ParagraphSeparator;
        if (!lineBreak && !face.inFontUcs4(character)) {
            return false;
        }
    }
    return true;
}

QFont WithFallbackFonts(QFont font, bool fallback) {
    // The flag is cleared first and the other strategy bits are kept, so either choice works
    // whatever the font asked before.
    const auto merging = QFont::StyleStrategy(font.styleStrategy() & ~QFont::NoFontMerging);
    font.setStyleStrategy(fallback ? merging : QFont::StyleStrategy(merging | QFont::NoFontMerging));
    return font;
}

bool AsksForFallbackFonts(const QFont& font) { return !(font.styleStrategy() & QFont::NoFontMerging); }

void AllowFallbackFontsFor(QWidget& widget, QStringView text) {
    // The cheap flag test comes first and spares most checks of the text.
    if (!AsksForFallbackFonts(widget.font()) && !FaceHasEvery(widget.font(), text)) {
        widget.setFont(WithFallbackFonts(widget.font(), true));
    }
}

}  // namespace sferandi::platform
