#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "LineSink.h"

namespace sferandi::outputs {

// Holds the report as one text, each line ended by '\n', so that it is
// written out whole once it is complete, and nothing otherwise.
class TextBufferSink final : public LineSink {
public:
    void Clear() override { text_.clear(); }
    void Append(std::string_view line) override {
        text_.append(line);
        text_.push_back('\n');
    }
    // Room for `bytes` of report at once, instead of the copies that growing
    // the text step by step would make.
    void Reserve(std::size_t bytes) { text_.reserve(bytes); }
    const std::string& Text() const { return text_; }
    std::string TakeText() { return std::move(text_); }

private:
    std::string text_;
};

}  // namespace sferandi::outputs
