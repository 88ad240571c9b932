#pragma once

// The base of the program's windows: a main window built from a stored
// layout, with a creation handler and a close-query handler.

#include <QMainWindow>

#include <functional>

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

    // The outer height, title bar and borders included.
    int Height() const;

    // The first showing centres the window on the screen, never above or
    // left of its corner; later showings leave its position alone.
    void setVisible(bool visible) override;

protected:
    // A bare window: the application's creation step gives it its controls.
    TForm();

    // Builds the controls from the window's stored layout and binds its
    // handlers. An error here means the window could not be built.
    virtual void LoadLayout() = 0;

    // Takes effect at the next SetSingleBorder.
    void SetBorderIcons(BorderIcons icons) { borderIcons_ = icons; }

    void closeEvent(QCloseEvent* event) override;
    // The dialog keys: in a window with a default push button, Enter presses
    // it (or the push button that has the focus instead); Escape presses the
    // push button whose dynamic property "cancel" is true. Hidden or disabled
    // buttons are not pressed.
    void keyPressEvent(QKeyEvent* event) override;

private:
    friend class TApplication;

    // The creation step proper: layout, then the creation handler, whose
    // errors of class Exception are shown without stopping the creation.
    void Construct();

    bool placed_ = false;
    BorderIcons borderIcons_ = BorderIcons::SystemMenuAndMinimize;
    QEventLoop* modalLoop_ = nullptr;
};

// Called once a window's layout is in place, before its creation handler.
// It does nothing unless a test puts a function here to make building fail.
extern Replaceable<void(TForm& form)> FormLayoutHook;

}  // namespace sferandi::platform
