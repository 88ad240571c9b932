#pragma once

// The public draw of the Berger numbers: a shuffle of the teams whose
// result depends only on the seed, on every machine and with every
// standard library. std::mt19937_64 is specified bit for bit by the C++
// standard; the distributions and std::shuffle are not, so the index
// arithmetic on its raw outputs is ours.

#include <cstdint>
#include <random>
#include <vector>

namespace sferandi {

// A value uniform in 0..bound-1 (bound >= 1): raw outputs in the top
// partial block of 2^64 are drawn again, so that no value is favoured.
std::uint64_t UniformBelow(std::mt19937_64& generator, std::uint64_t bound);

// The teams 0..teamCount-1 in drawn order: the team at position k draws
// number k + 1. Each position, from the last down, is swapped with a
// position at or before it.
std::vector<std::int32_t> DrawOrder(std::int32_t teamCount, std::uint64_t seed);

}  // namespace sferandi
