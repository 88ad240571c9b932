#include "MemoLineSink.h"

#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>

namespace sferandi::ui {

MemoLineSink::MemoLineSink(QPlainTextEdit& memo)
    : memo_(memo), hasLines_(!memo.document()->isEmpty()) {}

void MemoLineSink::Clear() {
    memo_.clear();
    hasLines_ = false;
}

void MemoLineSink::Append(std::string_view utf8line) {
    // Through a cursor rather than appendPlainText, which would fold leading
    // empty lines into the first non-empty one.
    QTextCursor end(memo_.document());
    end.movePosition(QTextCursor::End);
    if (hasLines_) {
        end.insertBlock();
    }
    end.insertText(QString::fromUtf8(utf8line.data(), static_cast<qsizetype>(utf8line.size())));
    hasLines_ = true;
    memo_.setTextCursor(end);
}

}  // namespace sferandi::ui
