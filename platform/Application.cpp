#include "Application.h"

#include <QApplication>
#include <QTranslator>

#include "ExecutablePath.h"
#include "FontSubstitutes.h"
#include "ItalianTranslation.h"
#include "MessageBox.h"

namespace sferandi::platform {

TApplication* Application = nullptr;

namespace {

// The only command line Qt ever sees.
int fixedArgumentCount = 1;
char programName[] = "sferandi";
char* fixedArguments[] = {programName, nullptr};

}  // namespace

TApplication::TApplication() : previous_(Application) { Application = this; }

TApplication::~TApplication() {
    while (!forms_.empty()) {
        forms_.back().clearReference();
        forms_.pop_back();
    }
    if (translator_) {
        QCoreApplication::removeTranslator(translator_.get());
    }
    translator_.reset();
    fontPreload_.Finish();
    qtApplication_.reset();
    Application = previous_;
}

void TApplication::Initialize() {
    if (QCoreApplication::instance() == nullptr) {
        qtApplication_ = std::make_unique<QApplication>(fixedArgumentCount, fixedArguments);
    }
    // Only the main window's closing ends the program (see TForm::closeEvent),
    // not an error box that happens to be the last window on screen.
    QApplication::setQuitOnLastWindowClosed(false);
    translator_ = std::make_unique<QTranslator>();
    InstallItalianTranslation(*translator_);
    InstallFontSubstitutes();
    fontPreload_.AwaitConfiguration();
}

void TApplication::Adopt(std::unique_ptr<TForm> form, std::function<void()> clearReference) {
    if (mainForm_ == nullptr) {
        mainForm_ = form.get();
        mainForm_->winId();
        ApplyIcon();
    }
    forms_.push_back({std::move(form), std::move(clearReference)});
}

void TApplication::ApplyIcon() {
    if (!iconApplied_ && !Icon.isNull()) {
        iconApplied_ = true;
        QApplication::setWindowIcon(Icon);
    }
}

void TApplication::Run() {
    if (mainForm_ != nullptr && !terminated_ && !escapedError_) {
        mainForm_->show();
        running_ = true;
        QApplication::exec();
        running_ = false;
    }
    if (escapedError_) {
        std::rethrow_exception(std::exchange(escapedError_, nullptr));
    }
}

void TApplication::Terminate() {
    terminated_ = true;
    // Only a running loop may be told to exit: outside one, Qt would keep the
    // request and end every later dialog's loop at once.
    if (running_) {
        QCoreApplication::exit(0);
    }
}

void TApplication::ShowException(const Exception& error) {
    ApplyIcon();
    MessageBox(mainForm_, QString::fromUtf8(error.what()), Title, MB_OK | MB_ICONSTOP);
}

bool TApplication::Dispatch(const std::function<void()>& handler) noexcept {
    try {
        handler();
        return true;
    } catch (const Exception& error) {
        ShowException(error);
    } catch (...) {
        if (!escapedError_) {
            escapedError_ = std::current_exception();
        }
        Terminate();
    }
    return false;
}

QString TApplication::ExeName() const { return ExecutablePath(); }

}  // namespace sferandi::platform
