#pragma once

// Long test texts built from a short piece.

#include <string>
#include <string_view>

namespace sferandi::testing {

inline std::string Repeated(std::string_view piece, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        text += piece;
    }
    return text;
}

}  // namespace sferandi::testing
