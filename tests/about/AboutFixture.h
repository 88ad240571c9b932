#pragma once

// The two windows as start-up makes them: an initialised application object
// with a title, then FormMain, then frmAbout, each through the creation
// step; made anew for every test function of a test derived from
// AboutFixture, or once by a test that makes AboutWindows itself.

#include <QString>

#include <functional>
#include <memory>

#include "Application.h"
#include "UnitMain.h"
#include "WindowTestBase.h"
#include "unAbout.h"

namespace sferandi::testing {

class AboutWindows {
public:
    explicit AboutWindows(const QString& title = QStringLiteral("Sferandi"));
    ~AboutWindows();

    AboutWindows(const AboutWindows&) = delete;
    AboutWindows& operator=(const AboutWindows&) = delete;

private:
    std::unique_ptr<platform::TApplication> application_;
};

class AboutFixture : public WindowTestBase {
    Q_OBJECT

private:
    std::shared_ptr<void> MakeWindows() override { return std::make_shared<AboutWindows>(); }
};

// The windows of the running test.
inline ui::TFormMain& MainWindow() { return *ui::FormMain; }
inline ui::TfrmAbout& About() { return *ui::frmAbout; }

// Chooses "&Informazioni" and, once the About window is shown modally, calls
// `act` inside its event loop; `act` is expected to close the window.
// Returns whether the command then returned with the window hidden. A window
// still shown two seconds after `act` is closed, so that a test fails rather
// than hangs.
bool ShowAboutAnd(const std::function<void(ui::TfrmAbout& about)>& act);

}  // namespace sferandi::testing
