/*
 * Makes the application with its two forms, and runs a test's action inside the About window's
 * modal showing. The menu trigger blocks while the window is open, so a timer polls from the
 * nested event loop: it calls the action once, then hides the window if it stays open too long.
 * The forms must exist before ShowAboutAnd is called.
 */
#include "AboutFixture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

namespace sferandi::testing {

namespace {

constexpr int kPollMilliseconds = 10;
constexpr int kGiveUpMilliseconds = 2000;

}  // namespace

AboutWindows::AboutWindows(const QString& title)
    : application_(std::make_unique<platform::TApplication>()) {
    application_->Initialize();
    application_->Title = title;
    application_->CreateForm(ui::FormMain);
    application_->CreateForm(ui::frmAbout);
}

AboutWindows::~AboutWindows() = default;

bool ShowAboutAnd(const std::function<void(ui::TfrmAbout&)>& act) {
    ui::TfrmAbout& about = *ui::frmAbout;
    bool acted = false;
    bool gaveUp = false;
    QElapsedTimer sinceAct;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!acted) {
            if (about.isVisible() && QApplication::activeModalWidget() == &about) {
                acted = true;
                sinceAct.start();
                act(about);
            }
            return;
        }
        if (about.isVisible() && sinceAct.elapsed() > kGiveUpMilliseconds) {
            // Remembered because the window is hidden next, which would otherwise pass for a
            // normal close.
            gaveUp = true;
            about.hide();
        }
    });
    poll.start(kPollMilliseconds);
    ui::FormMain->Informazioni1->trigger();
    poll.stop();
    return acted && !gaveUp && !about.isVisible();
}

}  // namespace sferandi::testing
