#pragma once

#include <string>
#include <string_view>

#include "LineSink.h"

namespace sferandi::cli {

// Holds the calendar as one text, each line ended by '\n', so the driver can
// write it in full once the run has succeeded, and nothing otherwise.
class TextBufferSink final : public LineSink {
public:
    void Clear() override { text_.clear(); }
    void Append(std::string_view line) override {
        text_.append(line);
        text_.push_back('\n');
    }
    const std::string& Text() const { return text_; }

private:
    std::string text_;
};

}  // namespace sferandi::cli
