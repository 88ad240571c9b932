#pragma once

// What the preview shows for one state of the season: the planned season,
// or what keeps it from being planned (the problems Validate finds, or the
// constraints that cannot hold together). Computed off the interface
// thread, then handed to the models whole.

#include <QString>
#include <atomic>
#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "NumberingMemo.h"
#include "Season.h"
#include "AskedSeason.h"

namespace sferandi::stagione {

struct Preview {
    season::SeasonSpec asked;  // the SeasonSpec it was computed from
    std::optional<season::Season> season;
    // Why there is no season: one sentence for the user.
    QString problem;
    // Positions in SeasonSpec.constraints of a set that cannot hold together.
    std::vector<std::size_t> conflict;
    // Positions of constraints that are wrong in themselves (a matchday out
    // of range, a date with no matchday).
    std::vector<std::size_t> faultyConstraints;
};

using PreviewPtr = std::shared_ptr<const Preview>;

// Checks and plans `SeasonSpec`. A draw without a seed is planned with none: the
// window always records the seed it draws. With a memo, the numbering of the
// last plan is reused when its question has not changed (see NumberingMemo).
// Setting `stop` from another thread cuts the plan short; what it then
// returns is of no use.
Preview ComputePreview(const season::SeasonSpec& asked, season::NumberingMemo* memo = nullptr,
                       const std::atomic<bool>* stop = nullptr);

}  // namespace sferandi::stagione
