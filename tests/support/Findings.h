#pragma once

// The broken rules a check found, one line each, so that a test can show
// them all and the fuzz target can stop at the first run that has any.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace sferandi::testing {

class Findings {
public:
    // Notes `rule` as broken unless it holds.
    void Require(bool holds, std::string_view rule) {
        if (!holds) {
            lines_.emplace_back(rule);
        }
    }

    // The same for a rule of one matchday, which the line names.
    void RequireOn(std::int32_t day, bool holds, std::string_view rule) {
        if (!holds) {
            lines_.push_back("matchday " + std::to_string(day) + ": " + std::string(rule));
        }
    }

    void Append(const std::vector<std::string>& more) {
        lines_.insert(lines_.end(), more.begin(), more.end());
    }

    std::vector<std::string> Take() { return std::move(lines_); }

private:
    std::vector<std::string> lines_;
};

}  // namespace sferandi::testing
