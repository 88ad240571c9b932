#include "ModalDriver.h"

#include <QApplication>
#include <QDialog>
#include <QTest>

namespace sferandi::testing {

namespace {

constexpr int kPollMilliseconds = 10;
constexpr int kPollsBeforeGivingUp = 50;

}  // namespace

ModalDriver::ModalDriver(std::function<void(QWidget*)> act) : act_(std::move(act)) {
    QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
    timer_.start(kPollMilliseconds);
}

void ModalDriver::Poll() {
    if (!acted_) {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || !modal->isVisible()) {
            return;
        }
        modal_ = modal;
        acted_ = true;
        act_(modal);
        return;
    }
    if (modal_ != nullptr && modal_->isVisible() && ++pollsSinceAct_ >= kPollsBeforeGivingUp) {
        unanswered_ = true;
        if (auto* dialog = qobject_cast<QDialog*>(modal_.data())) {
            dialog->reject();
        }
    }
    if (modal_ == nullptr || !modal_->isVisible()) {
        timer_.stop();
    }
}

void PressKey(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QWidget* target = window->focusWidget() != nullptr ? window->focusWidget() : window;
    QTest::keyClick(target, key, modifiers);
}

}  // namespace sferandi::testing
