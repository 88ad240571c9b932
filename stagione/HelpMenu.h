#pragma once

// The Aiuto menu: the guide (what each page does, Berger's tables, the
// draw, the constraints, the legs), in a window of its own, and the
// program's name, version and purpose.

class QMenu;
class QWidget;

namespace sferandi::stagione {

// Fills `menu` with Guida (F1) and Informazioni, whose windows open over
// `window`. The menu's title has no Alt letter: each letter of "Aiuto"
// already reaches a field or a tab, and F1 opens the guide.
void FillHelpMenu(QMenu& menu, QWidget* window);

}  // namespace sferandi::stagione
