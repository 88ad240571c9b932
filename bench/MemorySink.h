#pragma once

// A line sink that keeps its lines in memory and reuses their storage from
// one run to the next, so that a benchmark times the engine, not the
// allocator.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "LineSink.h"

namespace sferandi::bench {

class MemorySink final : public LineSink {
public:
    void Clear() override { used_ = 0; }

    void Append(std::string_view line) override {
        if (used_ == lines_.size()) {
            lines_.emplace_back();
        }
        lines_[used_++].assign(line);
    }

    std::span<const std::string> Lines() const { return std::span(lines_).first(used_); }

private:
    std::vector<std::string> lines_;
    std::size_t used_ = 0;
};

}  // namespace sferandi::bench
