#include "InputBox.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "Application.h"

namespace sferandi::platform {

namespace {

constexpr int kMaxInputLength = 255;

void CentreOnScreen(QWidget& window) {
    const QRect area = window.screen()->availableGeometry();
    window.move(area.center() - window.rect().center());
}

QString ShowInputBox(const QString& caption, const QString& prompt, const QString& defaultText) {
    // Owned by the main window so that it stays above it, yet centred on the screen.
    QDialog dialog(Application != nullptr ? Application->MainForm() : nullptr);
    dialog.setWindowTitle(caption);

    auto* label = new QLabel(prompt, &dialog);
    label->setTextFormat(Qt::PlainText);
    auto* field = new QLineEdit(defaultText, &dialog);
    field->setMaxLength(kMaxInputLength);
    auto* buttons = new QDialogButtonBox(&dialog);
    QPushButton* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    ok->setDefault(true);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);

    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(label);
    layout->addWidget(field);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    dialog.adjustSize();
    CentreOnScreen(dialog);
    return dialog.exec() == QDialog::Accepted ? field->text() : defaultText;
}

}  // namespace

Replaceable<QString(const QString&, const QString&, const QString&)> InputBoxFunction{ShowInputBox};

QString InputBox(const QString& caption, const QString& prompt, const QString& defaultText) {
    return InputBoxFunction(caption, prompt, defaultText);
}

}  // namespace sferandi::platform
