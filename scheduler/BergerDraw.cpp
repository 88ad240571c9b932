#include "BergerDraw.h"

#include <numeric>
#include <utility>

namespace sferandi {

std::uint64_t UniformBelow(std::mt19937_64& generator, std::uint64_t bound) {
    // excess = 2^64 mod bound, computed without 2^64; the outputs from
    // 2^64 - excess up form the incomplete last block.
    const std::uint64_t excess = (std::uint64_t{0} - bound) % bound;
    const std::uint64_t limit = std::uint64_t{0} - excess;  // 0 stands for 2^64
    for (;;) {
        const std::uint64_t raw = generator();
        if (limit == 0 || raw < limit) {
            return raw % bound;
        }
    }
}

std::vector<std::int32_t> DrawOrder(std::int32_t teamCount, std::uint64_t seed) {
    std::vector<std::int32_t> order(static_cast<std::size_t>(teamCount));
    std::iota(order.begin(), order.end(), 0);
    std::mt19937_64 generator(seed);
    for (std::size_t i = order.size(); i > 1; --i) {
        const auto j = static_cast<std::size_t>(UniformBelow(generator, i));
        std::swap(order[i - 1], order[j]);
    }
    return order;
}

}  // namespace sferandi
