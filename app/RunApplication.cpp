#include "RunApplication.h"

#include <QApplication>
#include <QString>

#include "Application.h"
#include "ProgramIcon.h"
#include "UnitMain.h"
#include "unAbout.h"

namespace sferandi {

int RunApplication() {
    using platform::Application;
    // Lives as long as the program runs: it owns the windows and destroys
    // them on the way out.
    platform::TApplication application;
    try {
        Application->Initialize();
        // How the desktop ties the windows to the menu entry and its icon.
        QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Sferandi"));
        Application->Icon = ui::ProgramIcon();
        // Set before any window exists: the windows copy it as they are made.
        Application->Title = QStringLiteral("Sferandi");
        // In this order: the About window reads the main window's version.
        Application->CreateForm(ui::FormMain);
        Application->CreateForm(ui::frmAbout);
        Application->Run();
    } catch (const platform::Exception& error) {
        Application->ShowException(error);
    }
    return 0;
}

}  // namespace sferandi
