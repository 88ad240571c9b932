#include "Form.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLayout>
#include <QPushButton>
#include <QWindow>

#include "Application.h"
#include "Exception.h"
#include "FontHeight.h"
#include "FontSubstitutes.h"
#include "PartnerColours.h"
#include "Screen.h"
#include "WindowFrame.h"
#include "X11Desktop.h"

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
    {
        // The layout's fonts that this desktop lacks go straight to their
        // installed look-alikes.
        const LayoutFontScope lookAlikes;
        LoadLayout();
        ApplyFontHeights(*this);
    }
    FixPartnerColours(*this);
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
    // A window with an owner is its dialog, which the desktop ties to it.
    Qt::WindowFlags flags = (owner_ != nullptr ? Qt::Dialog : Qt::Window) | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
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

QMargins TForm::Frame() {
    // The window manager frames a window of fixed size differently (without
    // a grip for resizing, for one), so the size comes first.
    ensurePolished();
    layout()->activate();
    if (isVisible() || !frame_) {
        const QMargins seen = FrameMargins(*this);
        if (!frame_ || !seen.isNull()) {
            frame_ = seen;
        }
    }
    return *frame_;
}

int TForm::Height() {
    const QMargins frame = Frame();
    return height() + frame.top() + frame.bottom();
}

int TForm::Left() { return geometry().x() - Frame().left(); }

void TForm::SetTop(int top) { MoveFrameTo(*this, Frame(), QPoint(Left(), top)); }

void TForm::setVisible(bool visible) {
    if (visible && owner_ != nullptr) {
        // Qt ties a dialog to the window of its parent widget; this one has
        // none, since the application object owns it.
        winId();
        windowHandle()->setTransientParent(owner_->window()->windowHandle());
    }
    if (visible && !placed_) {
        placed_ = true;
        const QMargins frame = Frame();
        MoveFrameTo(*this, frame, CentredCorner(PrimaryScreenGeometry(), size().grownBy(frame)));
    }
    if (!visible && isVisible()) {
        // Noted while the desktop still frames the window.
        Frame();
    }
    QMainWindow::setVisible(visible);
    if (!visible && modalLoop_ != nullptr) {
        modalLoop_->exit();
    }
}

bool TForm::nativeEvent(const QByteArray& eventType, void* message, qintptr* result) {
    if (IsX11DestroyNotify(eventType, message, internalWinId())) {
        nativeWindowDestroyed_ = true;
        // Closed once Qt has let go of the native window.
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
    }
    return QMainWindow::nativeEvent(eventType, message, result);
}

void TForm::closeEvent(QCloseEvent* event) {
    if (!nativeWindowDestroyed_) {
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
                // The focused push button first, as on the desktop the
                // windows imitate; otherwise the default button, if any.
                if (auto* focused = qobject_cast<QPushButton*>(focusWidget());
                    focused != nullptr && focused->isVisibleTo(this) && focused->isEnabled()) {
                    button = focused;
                } else {
                    button = DialogButton(*this, [](const QPushButton& b) { return b.isDefault(); });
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
