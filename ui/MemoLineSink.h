#pragma once

// The calendar's destination on screen: each line the engine writes becomes
// one line of a plain-text area.

#include <string_view>

#include "LineSink.h"

class QPlainTextEdit;

namespace sferandi::ui {

class MemoLineSink final : public LineSink {
public:
    explicit MemoLineSink(QPlainTextEdit& memo);

    // Empties the whole text.
    void Clear() override;
    // Adds the line, as plain text, after the last one and keeps the caret
    // (and so the view) at the end.
    void Append(std::string_view utf8line) override;

private:
    QPlainTextEdit& memo_;
    // An empty document cannot tell "no lines yet" from "one empty line", so
    // the sink keeps count itself.
    bool hasLines_;
};

}  // namespace sferandi::ui
