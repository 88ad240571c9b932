#pragma once

// Answers the program's message boxes and input dialogs without showing
// them, recording every call, for as long as the object lives.

#include <QList>
#include <QMetaType>
#include <QString>

#include <deque>

#include "InputBox.h"
#include "MessageBox.h"

class QWidget;

namespace sferandi::testing {

struct MessageBoxCall {
    QWidget* owner;
    QString text;
    QString caption;
    unsigned flags;
};

// A message box call as a value, its owner named by its object name (empty
// for none), so that a test can write the whole call it expects before any
// window exists and compare what was shown with one QCOMPARE.
struct BoxCall {
    QString owner;
    QString text;
    QString caption;
    unsigned flags;  // buttons | icon | default button
    friend bool operator==(const BoxCall&, const BoxCall&) = default;
};

// How QCOMPARE shows a box call: the flags by their names.
char* toString(const BoxCall& box);

struct InputBoxCall {
    QString caption;
    QString prompt;
    QString defaultText;
    friend bool operator==(const InputBoxCall&, const InputBoxCall&) = default;
};

char* toString(const InputBoxCall& dialog);

class DialogScript {
public:
    DialogScript();

    // The answers of the next boxes and dialogs, in order. A box with no
    // answer queued gets the one Escape would give; a dialog, its default.
    void AnswerMessageBox(int answer) { messageBoxAnswers_.push_back(answer); }
    void AnswerInputBox(const QString& text) { inputBoxAnswers_.push_back(text); }

    const QList<MessageBoxCall>& MessageBoxes() const { return messageBoxes_; }
    // The message boxes so far, whole.
    const QList<BoxCall>& ShownBoxes() const { return shownBoxes_; }
    const QList<InputBoxCall>& InputBoxes() const { return inputBoxes_; }

private:
    int OnMessageBox(QWidget* owner, const QString& text, const QString& caption, unsigned flags);
    QString OnInputBox(const QString& caption, const QString& prompt, const QString& defaultText);

    std::deque<int> messageBoxAnswers_;
    std::deque<QString> inputBoxAnswers_;
    QList<MessageBoxCall> messageBoxes_;
    QList<BoxCall> shownBoxes_;
    QList<InputBoxCall> inputBoxes_;
    platform::ScopedReplacement<int(QWidget*, const QString&, const QString&, unsigned)> messageBoxHook_;
    platform::ScopedReplacement<QString(const QString&, const QString&, const QString&)> inputBoxHook_;
};

}  // namespace sferandi::testing

Q_DECLARE_METATYPE(sferandi::testing::BoxCall)
