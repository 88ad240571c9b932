#include "Form.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLayout>
#include <QPushButton>

#include <algorithm>

#include "Application.h"
#include "Exception.h"
#include "FontHeight.h"
#include "Screen.h"

namespace sferandi::platform {

Replaceable<void(TForm&)> FormLayoutHook{[](TForm&) {}};

TForm::TForm() = default;

TForm::~TForm() = default;

namespace {

// The push button that a dialog key presses: the first one that `wanted`
// accepts and that can be pressed now.
template <class Predicate>
QPushButton* DialogButton(const QWidget& form, Predicate wanted) {
    for (QPushButton* button : form.findChildren<QPushButton*>()) {
        if (button->isVisibleTo(&form) && button->isEnabled() && wanted(*button)) {
            return button;
        }
    }
    return nullptr;
}

}  // namespace

void TForm::Construct() {
    LoadLayout();
    ApplyFontHeights(*this);
    FormLayoutHook(*this);
    if (!OnCreate) {
        return;
    }
    try {
        OnCreate(this);
    } catch (const Exception& error) {
        Application->ShowException(error);
    }
}

void TForm::SetSingleBorder() {
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (borderIcons_ == BorderIcons::SystemMenuAndMinimize) {
        flags |= Qt::WindowMinimizeButtonHint;
    }
    // New flags hide the window and remake its native window: only when the
    // border really changes.
    if (windowFlags() != flags) {
        setWindowFlags(flags);
    }
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void TForm::ShowModal() {
    setWindowModality(Qt::ApplicationModal);
    show();
    QEventLoop loop;
    modalLoop_ = &loop;
    if (isVisible()) {
        loop.exec(QEventLoop::DialogExec);
    }
    modalLoop_ = nullptr;
    // Still shown if the application ended the loop.
    hide();
    setWindowModality(Qt::NonModal);
}

int TForm::Height() const { return frameGeometry().height(); }

void TForm::setVisible(bool visible) {
    if (visible && !placed_) {
        placed_ = true;
        ensurePolished();
        layout()->activate();
        const QRect screen = PrimaryScreenGeometry();
        const QSize outer = frameGeometry().size();
        move(screen.x() + std::max(0, (screen.width() - outer.width()) / 2),
             screen.y() + std::max(0, (screen.height() - outer.height()) / 2));
    }
    QMainWindow::setVisible(visible);
    if (!visible && modalLoop_ != nullptr) {
        modalLoop_->exit();
    }
}

void TForm::closeEvent(QCloseEvent* event) {
    bool canClose = true;
    const bool answered = Application->Dispatch([&] {
        if (OnCloseQuery) {
            OnCloseQuery(this, canClose);
        }
    });
    // A close query that failed keeps the window open, like one answered No.
    if (!answered || !canClose) {
        event->ignore();
        return;
    }
    event->accept();
    if (Application->MainForm() == this) {
        Application->Terminate();
    }
}

void TForm::keyPressEvent(QKeyEvent* event) {
    QPushButton* button = nullptr;
    if ((event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        switch (event->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
                // Only in a window that has a default button: another push
                // button with the focus stands in for it.
                button = DialogButton(*this, [](const QPushButton& b) { return b.isDefault(); });
                if (auto* focused = qobject_cast<QPushButton*>(focusWidget());
                    button != nullptr && focused != nullptr && focused->isEnabled()) {
                    button = focused;
                }
                break;
            case Qt::Key_Escape:
                button = DialogButton(
                    *this, [](const QPushButton& b) { return b.property("cancel").toBool(); });
                break;
            default:
                break;
        }
    }
    if (button == nullptr) {
        QMainWindow::keyPressEvent(event);
        return;
    }
    button->click();
}

}  // namespace sferandi::platform
