/*
 * Stands in for the program's message boxes and input dialogs while a DialogScript lives. The
 * constructor puts functions bound to the object in place of the platform's two, and each call is
 * recorded and then answered from the front of a queue, or with a default when the queue is empty.
 * The toString functions give QCOMPARE a readable text for a recorded call.
 */
#include "DialogScript.h"

#include <QTest>
#include <QWidget>

namespace sferandi::testing {

char* toString(const BoxCall& box) {
    // The flags as MessageBox.h spells them in hexadecimal: buttons, icon,
    // default button from the lowest digit up.
    const QString owner = box.owner.isEmpty() ? QStringLiteral("no owner") : box.owner;
    // The flags are padded to three hexadecimal digits, so 0x24 reads "0x024".
    return QTest::toString(QStringLiteral("over %1: \"%2\" under \"%3\", flags 0x%4")
                               .arg(owner, box.text, box.caption)
                               .arg(box.flags, 3, 16, QLatin1Char('0')));
}

char* toString(const InputBoxCall& dialog) {
    return QTest::toString(QStringLiteral("\"%1\" under \"%2\", default \"%3\"")
                               .arg(dialog.prompt, dialog.caption, dialog.defaultText));
}

// The hooks call back through this. They are the last members in the class, so they are destroyed
// first, while the queues and lists they use still exist.
DialogScript::DialogScript()
    : messageBoxHook_(platform::MessageBoxFunction,
                      [this](QWidget* owner, const QString& text, const QString& caption,
                             unsigned flags) { return OnMessageBox(owner, text, caption, flags); }),
      inputBoxHook_(platform::InputBoxFunction,
                    [this](const QString& caption, const QString& prompt, const QString& defaultText) {
                        return OnInputBox(caption, prompt, defaultText);
                    }) {}

int DialogScript::OnMessageBox(QWidget* owner, const QString& text, const QString& caption,
                               unsigned flags) {
    messageBoxes_.append({owner, text, caption, flags});
    // The owner's name now: the owner may be gone when the test looks.
    shownBoxes_.append({owner != nullptr ? owner->objectName() : QString(), text, caption, flags});
    if (messageBoxAnswers_.empty()) {
        // The mask keeps the lowest digit, the set of buttons, so that the icon and default button
        // flags do not disturb the comparison.
        return (flags & 0xFu) == platform::MB_OK ? platform::IDOK : platform::IDCANCEL;
    }
    const int answer = messageBoxAnswers_.front();
    messageBoxAnswers_.pop_front();
    return answer;
}

QString DialogScript::OnInputBox(const QString& caption, const QString& prompt,
                                 const QString& defaultText) {
    inputBoxes_.append({caption, prompt, defaultText});
    if (inputBoxAnswers_.empty()) {
        return defaultText;
    }
    // Copied before pop_front(), which destroys the element that front() refers to.
    QString answer = inputBoxAnswers_.front();
    inputBoxAnswers_.pop_front();
    return answer;
}

}  // namespace sferandi::testing
