#pragma once

// A line sink that keeps what it is given and how it was used, so a test can
// look at the text and at the order of the calls.

#include <string>
#include <string_view>
#include <vector>

#include "LineSink.h"

namespace sferandi::testing {

class RecordingSink final : public LineSink {
public:
    void Clear() override {
        if (clears == 0) {
            appendsBeforeFirstClear = appends;
        }
        ++clears;
        lines.clear();
    }

    void Append(std::string_view line) override {
        ++appends;
        lines.emplace_back(line);
    }

    std::vector<std::string> lines;
    int clears = 0;
    int appends = 0;
    int appendsBeforeFirstClear = -1;  // -1 until the first Clear
};

}  // namespace sferandi::testing
