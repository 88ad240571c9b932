#include "InputBox.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QValidator>

#include <algorithm>

#include "Application.h"
#include "FieldLength.h"
#include "WindowFrame.h"

namespace sferandi::platform {

namespace {

// What a single-line field may hold. Of text pasted from several lines only
// the first line goes in, as in any single-line field: a line break inside a team name
// would split its match over two lines of the calendar. And the field's limit
// counts UTF-16 units, so a cut at the limit can fall inside a character
// outside the Basic Multilingual Plane (most emoji); half a character is no
// text (it would come out as "?" in the calendar), so any half is dropped.
class SingleLineWholeCharacters final : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int& position) const override {
        // The field never holds a line break, so one here came with text just
        // inserted, which ends at the caret: the rest of that text goes.
        for (qsizetype lineEnd = FirstLineBreak(input); lineEnd < input.size();
             lineEnd = FirstLineBreak(input)) {
            const qsizetype insertedEnd = position > lineEnd ? position : input.size();
            input.remove(lineEnd, insertedEnd - lineEnd);
            position = std::min(position, static_cast<int>(lineEnd));
        }
        qsizetype i = 0;
        while (i < input.size()) {
            if (input.at(i).isHighSurrogate() && i + 1 < input.size() && input.at(i + 1).isLowSurrogate()) {
                i += 2;
            } else if (input.at(i).isSurrogate()) {
                input.remove(i, 1);
                position -= position > i ? 1 : 0;
            } else {
                ++i;
            }
        }
        return Acceptable;
    }

private:
    static qsizetype FirstLineBreak(const QString& text) {
        for (qsizetype i = 0; i < text.size(); ++i) {
            const char16_t c = text.at(i).unicode();
            if (c == u'\n' || c == u'\r' || c == 0x2028 || c == 0x2029) {
                return i;
            }
        }
        return text.size();
    }
};

QString ShowInputBox(const QString& caption, const QString& prompt, const QString& defaultText) {
    // Owned by the main window so that it stays above it, yet centred on the screen.
    QDialog dialog(Application != nullptr ? Application->MainForm() : nullptr);
    dialog.setWindowTitle(caption);

    auto* label = new QLabel(prompt, &dialog);
    label->setTextFormat(Qt::PlainText);
    auto* field = new QLineEdit(defaultText, &dialog);
    field->setMaxLength(kMaxFieldLength);
    field->setValidator(new SingleLineWholeCharacters(field));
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
