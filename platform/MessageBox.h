#pragma once

// Modal message boxes, called as the program was written to call them: owner
// window, text, caption and a set of flags in; the answering button out.

#include <QString>

#include "Replaceable.h"

class QWidget;

namespace sferandi::platform {

// Buttons.
inline constexpr unsigned MB_OK = 0x0;
inline constexpr unsigned MB_OKCANCEL = 0x1;
inline constexpr unsigned MB_YESNOCANCEL = 0x3;
inline constexpr unsigned MB_YESNO = 0x4;
// Icon.
inline constexpr unsigned MB_ICONSTOP = 0x10;
inline constexpr unsigned MB_ICONQUESTION = 0x20;
inline constexpr unsigned MB_ICONWARNING = 0x30;
inline constexpr unsigned MB_ICONINFORMATION = 0x40;
// Default button, counted in the order the buttons are named above.
inline constexpr unsigned MB_DEFBUTTON1 = 0x000;
inline constexpr unsigned MB_DEFBUTTON2 = 0x100;
inline constexpr unsigned MB_DEFBUTTON3 = 0x200;

// Answers.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

// Shows a modal box with the text as plain text and waits for the answer.
// Escape and the box's close button answer like Cancel (like No when there
// is no Cancel button, like OK when OK is alone).
int MessageBox(QWidget* owner, const QString& text, const QString& caption, unsigned flags);

// What MessageBox runs: the real box unless a test has put a function here.
extern Replaceable<int(QWidget* owner, const QString& text, const QString& caption, unsigned flags)>
    MessageBoxFunction;

}  // namespace sferandi::platform
