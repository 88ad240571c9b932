#pragma once

// Qt draws a text from the widget's face, and the characters that face
// lacks from other installed fonts. Before it can use other fonts it ranks
// every installed font against the face, the first time the face is drawn
// or measured: the costliest step in building a window. A font that asks
// for no other fonts skips it, and draws a text its face covers whole
// exactly as it would have anyway.

#include <QFont>
#include <QStringView>

class QWidget;

namespace sferandi::platform {

// Whether the face `font` names first has every character of `text` that Qt
// would look for in other fonts: all but the line breaks.
bool FaceHasEvery(const QFont& font, QStringView text);

// `font`, asking for other fonts or for none.
QFont WithFallbackFonts(QFont font, bool fallback);
bool AsksForFallbackFonts(const QFont& font);

// Gives `widget` its font again with other fonts allowed if it asks for
// none and its face lacks a character of `text`. A widget that shows text
// from outside the program calls this for each new text.
void AllowFallbackFontsFor(QWidget& widget, QStringView text);

}  // namespace sferandi::platform
