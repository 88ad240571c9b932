#include "RunApplication.h"

#include <QString>

#include "Application.h"
#include "UnitMain.h"

namespace sferandi {

int RunApplication() {
    using platform::Application;
    // Lives as long as the program runs: it owns the windows and destroys
    // them on the way out.
    platform::TApplication application;
    try {
        Application->Initialize();
        // Set before any window exists: the windows copy it as they are made.
        Application->Title = QStringLiteral("Sferandi");
        Application->CreateForm(ui::FormMain);
        Application->Run();
    } catch (const platform::Exception& error) {
        Application->ShowException(error);
    }
    return 0;
}

}  // namespace sferandi
