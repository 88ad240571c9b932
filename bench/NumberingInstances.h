#pragma once

// Sets of constraints for the numbering solver's benchmarks and for the
// hunt for its slowest case: a family of hostile but realistic shapes, each
// drawn from a seed, so that any case found can be rebuilt from its family
// and seed.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "NumberingConstraints.h"

namespace sferandi::bench {

enum class Family {
    kRing,          // clubs sharing grounds round a ring, plus days at home
    kRandom,        // constraints of every kind, at random
    kChains,        // shared grounds only, in chains of clubs
    kDenseGroups,   // pairs, groups of three and four, fixed numbers, days
    kCrowdedDays,   // many teams wanting the same days at home or away
    kPackedPairs,   // pairs of clubs and fixed numbers cutting the partners apart
    kLongChains,    // long chains of clubs over most of the teams, many days
};

inline constexpr Family kFamilies[] = {Family::kRing,        Family::kRandom,
                                       Family::kChains,      Family::kDenseGroups,
                                       Family::kCrowdedDays, Family::kPackedPairs,
                                       Family::kLongChains};

std::string_view FamilyName(Family family);

// The family of that name, if any.
std::optional<Family> FamilyNamed(std::string_view name);

// A set of the family, with its count, legs, draw and size all drawn from
// the seed.
NumberingProblem DrawInstance(Family family, std::uint64_t seed);

// The problem as C++ source, to be pasted into a benchmark.
std::string AsSource(const NumberingProblem& problem);

}  // namespace sferandi::bench
