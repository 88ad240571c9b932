#pragma once

// The base of the program's windows: a main window built from a stored
// layout, with a creation handler and a close-query handler.

#include <QMainWindow>

#include <functional>

#include "Replaceable.h"

class QCloseEvent;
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

    void setVisible(bool visible) override;

protected:
    // A bare window: the application's creation step gives it its controls.
    TForm();

    // Builds the controls from the window's stored layout and binds its
    // handlers. An error here means the window could not be built.
    virtual void LoadLayout() = 0;

    // Fixes the window at the size of its layout, with a title bar holding
    // the system menu, minimize and close buttons but no maximize button.
    void SetSingleBorder();

    void closeEvent(QCloseEvent* event) override;

private:
    friend class TApplication;

    // The creation step proper: layout, then the creation handler, whose
    // errors of class Exception are shown without stopping the creation.
    void Construct();

    bool placed_ = false;
};

// Called once a window's layout is in place, before its creation handler.
// It does nothing unless a test puts a function here to make building fail.
extern Replaceable<void(TForm& form)> FormLayoutHook;

}  // namespace sferandi::platform
