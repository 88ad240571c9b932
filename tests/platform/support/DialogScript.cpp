#include "DialogScript.h"

namespace sferandi::testing {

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
    if (messageBoxAnswers_.empty()) {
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
    QString answer = inputBoxAnswers_.front();
    inputBoxAnswers_.pop_front();
    return answer;
}

}  // namespace sferandi::testing
