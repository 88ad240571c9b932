/*
 * A repeating timer does the work, because a dialog's nested event loop still delivers its
 * timeouts while the test is blocked in the call that opened it. Poll() first looks for a visible
 * modal widget and hands it to the action, then on later ticks watches that widget until it
 * closes. The free functions help an action find buttons and send keys.
 */
#include "ModalDriver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QTest>

namespace sferandi::testing {

namespace {

constexpr int kPollMilliseconds = 10;
constexpr int kPollsBeforeGivingUp = 50;

QString WithoutMnemonic(QString text) { return text.remove(u'&'); }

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
        // Set before the call, so that a Poll() entered while the action runs would not start it
        // again.
        acted_ = true;
        act_(modal);
        return;
    }
    // Only polls that find the dialog still open count: 50 of them at 10 ms are about half a
    // second.
    if (modal_ != nullptr && modal_->isVisible() && ++pollsSinceAct_ >= kPollsBeforeGivingUp) {
        unanswered_ = true;
        if (auto* dialog = qobject_cast<QDialog*>(modal_.data())) {
            dialog->reject();
        }
    }
    // Tested again after reject(), so a dialog that closed stops the timer in the same poll; one
    // still visible is rejected again at the next.
    if (modal_ == nullptr || !modal_->isVisible()) {
        timer_.stop();
    }
}

QAbstractButton* FindButton(QWidget* dialog, const QString& text) {
    for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>()) {
        if (WithoutMnemonic(button->text()) == text) {
            return button;
        }
    }
    return nullptr;
}

QStringList ButtonTexts(QWidget* dialog) {
    QStringList texts;
    for (const QAbstractButton* button : dialog->findChildren<QAbstractButton*>()) {
        texts.append(WithoutMnemonic(button->text()));
    }
    // Sorting frees comparisons from the order in which the buttons were created.
    texts.sort();
    return texts;
}

void PressKey(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QWidget* target = window->focusWidget() != nullptr ? window->focusWidget() : window;
    QTest::keyClick(target, key, modifiers);
}

}  // namespace sferandi::testing
