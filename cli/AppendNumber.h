#pragma once

#include <charconv>
#include <cstdint>
#include <iterator>
#include <string>

namespace sferandi::cli {

// Appends the number in decimal, as the report writes its numbers.
inline void AppendNumber(std::string& out, std::int32_t number) {
    char digits[16];
    const auto end = std::to_chars(std::begin(digits), std::end(digits), number).ptr;
    out.append(digits, end);
}

}  // namespace sferandi::cli
