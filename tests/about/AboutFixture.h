#pragma once

// The two windows as start-up makes them: an initialised application object
// with a title, then FormMain, then frmAbout, each through the creation step.

#include <QString>

#include <functional>
#include <memory>

#include "Application.h"
#include "UnitMain.h"
#include "unAbout.h"

namespace sferandi::testing {

class AboutFixture {
public:
    explicit AboutFixture(const QString& title = QStringLiteral("Sferandi"));
    ~AboutFixture();

    AboutFixture(const AboutFixture&) = delete;
    AboutFixture& operator=(const AboutFixture&) = delete;

    static ui::TFormMain& Main() { return *ui::FormMain; }
    static ui::TfrmAbout& About() { return *ui::frmAbout; }

private:
    std::unique_ptr<platform::TApplication> application_;
};

// Chooses "&Informazioni" and, once the About window is shown modally, calls
// `act` inside its event loop; `act` is expected to close the window.
// Returns whether the command then returned with the window hidden. A window
// still shown two seconds after `act` is closed, so that a test fails rather
// than hangs.
bool ShowAboutAnd(const std::function<void(ui::TfrmAbout& about)>& act);

}  // namespace sferandi::testing
