#pragma once

// The base of the program's windows: a main window built from a stored
// layout, with a creation handler and a close-query handler.

#include <QMainWindow>

#include <QMargins>

#include <functional>
#include <optional>

#include "Replaceable.h"

class QCloseEvent;
class QEventLoop;
class QKeyEvent;
class QObject;

namespace sferandi::platform {

class TApplication;

class TForm : public QMainWindow {
    Q_OBJECT

public:
    ~TForm() override;

    // Run once, after the layout is in place and before the window is shown.
    std::function<void(QObject* Sender)> OnCreate;
    // Run at every request to close the window; clearing the flag keeps it open.
    std::function<void(QObject* Sender, bool& CanClose)> OnCloseQuery;

    // The buttons of the title bar. There is never a maximize button.
    enum class BorderIcons { SystemMenu, SystemMenuAndMinimize };

    // Fixes the window at the size of its layout, with a title bar holding
    // the system menu and close button, and the minimize button unless the
    // window's border icons leave it out. Setting it again changes nothing.
    void SetSingleBorder();

    // Shows the window with every other window of the program disabled and
    // returns once it has been hidden again: closed, or ended with the
    // application.
    void ShowModal();

    // The outer frame, title bar and borders included: its height, its left
    // edge, and a move of its top edge that keeps the left edge. Right also
    // while the window is hidden, when the desktop has taken its frame away.
    int Height();
    int Left();
    void SetTop(int top);

    // Makes the window a dialog of `owner`: the desktop keeps it above the
    // owner and minimises and restores the two together. Takes effect at the
    // next SetSingleBorder.
    void SetOwner(TForm* owner) { owner_ = owner; }

    // The first showing centres the window on the screen by its outer frame,
    // never above or left of the screen's corner; later showings leave its
    // position alone.
    void setVisible(bool visible) override;

protected:
    // A bare window: the application's creation step gives it its controls.
    TForm();

    // Builds the controls from the window's stored layout and binds its
    // handlers. An error here means the window could not be built.
    virtual void LoadLayout() = 0;

    // Takes effect at the next SetSingleBorder.
    void SetBorderIcons(BorderIcons icons) { borderIcons_ = icons; }

    // A window whose native window was destroyed from outside (not closed
    // through the desktop's close request) closes without the close query:
    // there is nothing left to keep open.
    void closeEvent(QCloseEvent* event) override;
    // The dialog keys: Enter presses the push button that has the focus, or
    // else the window's default push button; Escape presses the push button
    // whose dynamic property "cancel" is true. Hidden or disabled buttons are
    // not pressed.
    void keyPressEvent(QKeyEvent* event) override;
    bool nativeEvent(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    friend class TApplication;

    // The creation step proper: layout, then the creation handler, whose
    // errors of class Exception are shown without stopping the creation.
    void Construct();

    // The desktop's frame: as the platform sees it while the window is shown,
    // as last seen (or as the desktop announces it) while it is hidden.
    QMargins Frame();

    bool placed_ = false;
    bool nativeWindowDestroyed_ = false;
    std::optional<QMargins> frame_;
    TForm* owner_ = nullptr;
    BorderIcons borderIcons_ = BorderIcons::SystemMenuAndMinimize;
    QEventLoop* modalLoop_ = nullptr;
};

// Called once a window's layout is in place, before its creation handler.
// It does nothing unless a test puts a function here to make building fail.
extern Replaceable<void(TForm& form)> FormLayoutHook;

}  // namespace sferandi::platform
