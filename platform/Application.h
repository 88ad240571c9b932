#pragma once

// The application object: title, windows, event loop and error display.

#include <QIcon>
#include <QString>

#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "Exception.h"
#include "FontPreload.h"
#include "Form.h"

class QApplication;
class QTranslator;

namespace sferandi::platform {

class TApplication {
public:
    // The new object is `Application` until it is destroyed.
    TApplication();
    // Destroys the windows it created (clearing their variables), then the
    // Qt application it started.
    ~TApplication();

    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    // Starts Qt's application object unless one is running already, with a
    // command line of the program's name alone: the process's own arguments
    // never reach Qt. Loads Qt's Italian texts and the font substitutes, and
    // takes the font configuration read in the background (see FontPreload).
    void Initialize();

    // The program's name, shown as the caption of its windows and boxes.
    QString Title;

    // The program's icon, for every window and box that has none of its own.
    // Set before the main window is created; Qt gets it once the main
    // window's native window exists (one made while an application icon is
    // set sends the desktop its icon twice), or sooner if an error box has
    // to show first.
    QIcon Icon;

    // Creates a window of class FormClass:
    // 1. `Reference` points at the new window before anything else happens;
    // 2. the layout is built, then the creation handler runs, and an error of
    //    class Exception in the handler is shown while creation goes on;
    // 3. if building fails, `Reference` is emptied and the error passed on;
    // 4. the first window created becomes the main window, with its native
    //    window made at once;
    // 5. the window stays hidden.
    template <class FormClass>
    void CreateForm(FormClass*& Reference);

    // Shows the main window and dispatches events until Terminate. An error
    // of a class other than Exception raised by a handler ends the loop and
    // comes out of Run.
    void Run();
    // Ends the event loop: closing the main window does so.
    void Terminate();

    // The standard error box: the message, the title as caption, the stop
    // icon and an OK button.
    void ShowException(const Exception& error);

    // Runs one event handler. An error of class Exception is shown and the
    // program goes on; any other error ends the event loop and is raised
    // again by Run, so that no error ever unwinds through Qt. Returns whether
    // the handler ran to its end.
    bool Dispatch(const std::function<void()>& handler) noexcept;

    // Full path of the running executable.
    QString ExeName() const;

    TForm* MainForm() const { return mainForm_; }

private:
    // Makes Icon the application's icon, once.
    void ApplyIcon();

    struct OwnedForm {
        std::unique_ptr<TForm> form;
        std::function<void()> clearReference;
    };

    void Adopt(std::unique_ptr<TForm> form, std::function<void()> clearReference);

    TApplication* previous_;
    // Started first: it reads the font configuration while Qt connects to the
    // display. Finished before Qt's application object goes.
    FontPreload fontPreload_;
    std::unique_ptr<QApplication> qtApplication_;
    std::unique_ptr<QTranslator> translator_;
    std::vector<OwnedForm> forms_;
    TForm* mainForm_ = nullptr;
    bool iconApplied_ = false;
    bool terminated_ = false;
    bool running_ = false;
    std::exception_ptr escapedError_;
};

// The one application object of the running program.
extern TApplication* Application;

template <class FormClass>
void TApplication::CreateForm(FormClass*& Reference) {
    static_assert(std::is_base_of_v<TForm, FormClass>, "CreateForm makes windows");
    auto form = std::make_unique<FormClass>();
    Reference = form.get();
    try {
        static_cast<TForm&>(*form).Construct();
    } catch (...) {
        Reference = nullptr;
        throw;
    }
    Adopt(std::move(form), [&Reference] { Reference = nullptr; });
}

}  // namespace sferandi::platform
