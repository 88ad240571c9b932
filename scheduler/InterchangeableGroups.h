#pragma once

// Teams that the constraints cannot tell apart. Clubs that share grounds
// and that nothing else is asked of form a group: linked in a path of k
// clubs, it can take any run of k partner numbers in either direction, and
// two such groups of the same size can trade places. So can two teams that
// share no ground and are asked exactly the same of. The solver rules out
// all but one of these equivalent numberings, which spares it from trying
// each one of them when it has to prove that none works.

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "NumberingConstraints.h"

namespace sferandi {

struct InterchangeableGroup {
    // The clubs along the path, from one end to the other; a single team
    // for a team without shared grounds.
    std::vector<std::int32_t> path;
    // Positions in the problem's constraints of everything asked of the
    // group: only with all of them in force is the group what it is.
    std::vector<std::size_t> constraints;
    // Groups with equal keys can trade places.
    std::vector<std::pair<std::int32_t, std::int32_t>> key;
};

// The groups of clubs linked by shared grounds that form a path of two or
// more clubs with no constraint of another kind, and the teams without
// shared grounds that some other team is asked exactly the same of.
std::vector<InterchangeableGroup> InterchangeableGroups(const NumberingProblem& problem);

}  // namespace sferandi
