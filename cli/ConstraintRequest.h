#pragma once

// The draw and the league's constraints as the command line gave them:
// team and matchday references are kept as text until the names (and the
// matchdays' dates) are known.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "NumberingConstraints.h"

namespace sferandi::cli {

struct ConstraintRequest {
    struct Entry {
        NumberingConstraint::Kind kind;
        std::string option;  // "--stesso-campo", as named in messages
        std::string value;   // the option's value as given
        std::string team;    // a team reference: a name or "#K"
        std::string other;   // a team, a number or a matchday reference
    };

    // --sorteggio: the numbers are drawn; without a seed the driver picks one.
    bool draw = false;
    std::optional<std::uint64_t> seed;
    std::vector<Entry> entries;
};

}  // namespace sferandi::cli
