#pragma once

#include <cstdio>
#include <cstdlib>

namespace sferandi::fuzz {

// A broken invariant is a finding: say which and abort, so that libFuzzer
// keeps the input.
inline void Require(bool holds, const char* invariant) {
    if (!holds) {
        std::fprintf(stderr, "calendar invariant broken: %s\n", invariant);
        std::abort();
    }
}

}  // namespace sferandi::fuzz
