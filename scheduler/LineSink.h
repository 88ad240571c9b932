#pragma once

#include <string_view>

namespace sferandi {

// Where the calendar text goes, one line at a time. A line is UTF-8 text
// without a line terminator.
class LineSink {
public:
    virtual ~LineSink() = default;
    virtual void Clear() = 0;
    virtual void Append(std::string_view line) = 0;

protected:
    LineSink() = default;
    LineSink(const LineSink&) = default;
    LineSink& operator=(const LineSink&) = default;
};

}  // namespace sferandi
