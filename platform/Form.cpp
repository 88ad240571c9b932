#include "Form.h"

#include <QCloseEvent>
#include <QLayout>
#include <QScreen>

#include "Application.h"
#include "Exception.h"

namespace sferandi::platform {

Replaceable<void(TForm&)> FormLayoutHook{[](TForm&) {}};

TForm::TForm() = default;

TForm::~TForm() = default;

void TForm::Construct() {
    LoadLayout();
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
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void TForm::setVisible(bool visible) {
    // The first showing places the window in the middle of its screen.
    if (visible && !placed_) {
        placed_ = true;
        ensurePolished();
        layout()->activate();
        const QRect area = screen()->availableGeometry();
        move(area.center() - rect().center());
    }
    QMainWindow::setVisible(visible);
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

}  // namespace sferandi::platform
