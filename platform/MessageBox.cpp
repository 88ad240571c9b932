/*
 * Turns a packed flag word into a Qt message box, and the clicked button back into an integer
 * answer. The flags are read one hex digit at a time: the lowest picks the buttons, the next the
 * icon, the third the default button. Calls go through a replaceable function that starts out as
 * the real box, which is built, run and read within one call.
 */
#include "MessageBox.h"

#include <QAbstractButton>
#include <QMessageBox>

#include <array>
#include <cstddef>

#include "WindowFrame.h"

namespace sferandi::platform {

namespace {

using Button = QMessageBox::StandardButton;

struct ButtonSet {
    // Slots from count on are zero, which is no button, so readers must stop at count.
    std::array<Button, 3> buttons;
    std::size_t count;
    Button escape;
};

ButtonSet ButtonSetOf(unsigned flags) {
    switch (flags & 0xFu) {
        case MB_OKCANCEL:
            return {{QMessageBox::Ok, QMessageBox::Cancel}, 2, QMessageBox::Cancel};
        case MB_YESNOCANCEL:
            return {{QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel}, 3, QMessageBox::Cancel};
        case MB_YESNO:
            return {{QMessageBox::Yes, QMessageBox::No}, 2, QMessageBox::No};
        // MB_OK and any value not listed, such as 0x2, give OK alone.
        default:
            return {{QMessageBox::Ok}, 1, QMessageBox::Ok};
    }
}

QMessageBox::Icon IconOf(unsigned flags) {
    switch (flags & 0xF0u) {
        case MB_ICONSTOP:
            return QMessageBox::Critical;
        case MB_ICONQUESTION:
            return QMessageBox::Question;
        case MB_ICONWARNING:
            return QMessageBox::Warning;
        case MB_ICONINFORMATION:
            return QMessageBox::Information;
        default:
            return QMessageBox::NoIcon;
    }
}

// The third digit is an index from 0: flags 0x104 give 1 in the Yes/No set, so No. An index past
// the set, such as 2 from 0x204, falls back to the first button instead of an empty slot.
Button DefaultButtonOf(unsigned flags, const ButtonSet& set) {
    const std::size_t index = (flags & 0xF00u) >> 8;
    return set.buttons[index < set.count ? index : 0];
}

int AnswerOf(Button button) {
    switch (button) {
        case QMessageBox::Yes:
            return IDYES;
        case QMessageBox::No:
            return IDNO;
        case QMessageBox::Cancel:
            return IDCANCEL;
        default:
            return IDOK;
    }
}

// A box sits over its owner window; with no owner on screen, as when an
// error is shown during start-up, it is centred on the screen instead.
class PlacedMessageBox final : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override {
        // The box takes its final size here.
        QMessageBox::showEvent(event);
        // The owner may be a child widget, so its top-level window is the one asked.
        if (parentWidget() == nullptr || !parentWidget()->window()->isVisible()) {
            CentreOnScreen(*this);
        }
    }
};

int ShowMessageBox(QWidget* owner, const QString& text, const QString& caption, unsigned flags) {
    const ButtonSet set = ButtonSetOf(flags);
    PlacedMessageBox box(IconOf(flags), caption, text, QMessageBox::NoButton, owner);
    box.setTextFormat(Qt::PlainText);
    for (std::size_t i = 0; i < set.count; ++i) {
        box.addButton(set.buttons[i]);
    }
    // Default and escape are looked up among the buttons already added, so both calls must follow
    // the loop.
    box.setDefaultButton(DefaultButtonOf(flags, set));
    box.setEscapeButton(set.escape);
    box.exec();
    // No button clicked: the box was closed from outside, which counts as escape.
    QAbstractButton* clicked = box.clickedButton();
    return AnswerOf(clicked != nullptr ? box.standardButton(clicked) : set.escape);
}

}  // namespace

Replaceable<int(QWidget*, const QString&, const QString&, unsigned)> MessageBoxFunction{ShowMessageBox};

int MessageBox(QWidget* owner, const QString& text, const QString& caption, unsigned flags) {
    return MessageBoxFunction(owner, text, caption, flags);
}

}  // namespace sferandi::platform
