#pragma once

// Acts on a real modal dialog from inside its own event loop: the test
// arranges the action first, then runs the code that opens the dialog.

#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <functional>

class QAbstractButton;

namespace sferandi::testing {

// Waits (polling the event loop) for the next modal dialog to be shown and
// calls `act` with it once. `act` should answer it; a dialog still open 50
// polls later is rejected, so that a wrong answer fails the test instead of
// hanging it, and Unanswered() tells so.
class ModalDriver {
public:
    explicit ModalDriver(std::function<void(QWidget* modal)> act);

    bool Acted() const { return acted_; }
    bool Unanswered() const { return unanswered_; }

private:
    void Poll();

    std::function<void(QWidget*)> act_;
    QTimer timer_;
    QPointer<QWidget> modal_;
    int pollsSinceAct_ = 0;
    bool acted_ = false;
    bool unanswered_ = false;
};

// The button of `dialog` whose text, ignoring the mnemonic "&", is `text`.
QAbstractButton* FindButton(QWidget* dialog, const QString& text);
// The texts of the buttons of `dialog`, without mnemonics, sorted.
QStringList ButtonTexts(QWidget* dialog);

// Sends a key press and release to the widget that has the keyboard focus
// inside `window`, the way the user's key would arrive.
void PressKey(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

}  // namespace sferandi::testing
