#pragma once

// The single-line input dialog.

#include <QString>

#include "Replaceable.h"

namespace sferandi::platform {

// Shows a modal dialog centred on the screen, captioned `caption`, with the
// prompt above an edit field of at most 255 characters that starts with
// `defaultText`, and the buttons "OK" (the default) and "Cancel". Returns
// the field's text on OK, `defaultText` on Cancel, Escape or the close box.
QString InputBox(const QString& caption, const QString& prompt, const QString& defaultText);

// What InputBox runs: the real dialog unless a test has put a function here.
extern Replaceable<QString(const QString& caption, const QString& prompt, const QString& defaultText)>
    InputBoxFunction;

}  // namespace sferandi::platform
