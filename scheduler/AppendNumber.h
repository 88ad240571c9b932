#pragma once

#include <charconv>
#include <cstdint>
#include <iterator>
#include <string>

namespace sferandi {

// Appends the number in decimal, as the report and every output format
// write their numbers.
inline void AppendNumber(std::string& out, std::int32_t number) {
    char digits[16];
    const auto end = std::to_chars(std::begin(digits), std::end(digits), number).ptr;
    out.append(digits, end);
}

}  // namespace sferandi
