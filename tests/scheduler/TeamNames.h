#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace sferandi::testing {

// "Squadra 0", "Squadra 1", ...: distinct names whose number is the team index.
inline std::vector<std::string> NumberedNames(std::int32_t count) {
    std::vector<std::string> names;
    for (std::int32_t i = 0; i < count; ++i) {
        names.push_back("Squadra " + std::to_string(i));
    }
    return names;
}

}  // namespace sferandi::testing
