#pragma once

#include <cstddef>
#include <cstdint>

namespace sferandi {

// A team, match, round or matchday held as std::int32_t (as the engine
// counts them), used as an index into the arrays that hold them. Callers
// have checked it is not negative.
constexpr std::size_t At(std::int32_t i) { return static_cast<std::size_t>(i); }

}  // namespace sferandi
