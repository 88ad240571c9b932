#pragma once

// Small builders of the driver's arguments and standard input shared by the
// in-process driver tests.

#include <string>
#include <string_view>
#include <vector>

namespace sferandi::testing {

// Every message of the driver on standard error starts with its name.
inline const std::string kMessagePrefix = "sferandi-calendario: ";

// stem1, stem2, ... stemN.
inline std::vector<std::string> Numbered(std::string_view stem, int count) {
    std::vector<std::string> names;
    for (int i = 1; i <= count; ++i) {
        names.push_back(std::string(stem) + std::to_string(i));
    }
    return names;
}

// The names one a line, as standard input gives them.
inline std::string Lines(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) {
        text += name + "\n";
    }
    return text;
}

}  // namespace sferandi::testing
