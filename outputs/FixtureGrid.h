#pragma once

// The grid of teams by matchday that both printable formats (the PDF and the
// HTML page) draw: what each team does on each completed matchday, and the
// split of the matchdays into parts narrow enough for a page.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "Season.h"

namespace sferandi::outputs {

class FixtureGrid {
public:
    explicit FixtureGrid(const season::Season& season)
        : days_(season.matchdays.size()), fixtures_(season.Fixtures()) {}

    // What `team` does on the season's matchdays[index].
    season::TeamFixture Fixture(std::int32_t team, std::size_t index) const {
        return fixtures_[static_cast<std::size_t>(team) * days_ + index];
    }

private:
    std::size_t days_;
    std::vector<season::TeamFixture> fixtures_;  // team-major
};

// A run of consecutive matchdays, as one part of the grid:
// [first, first + count) indices into the completed matchdays.
struct MatchdaySpan {
    std::size_t first = 0;
    std::size_t count = 0;
};

// The completed matchdays split into as few parts of at most `maxColumns`
// as possible, of sizes that differ by one at most, so no part of the grid
// is a stub.
std::vector<MatchdaySpan> BalancedSpans(std::size_t matchdayCount, std::size_t maxColumns);

}  // namespace sferandi::outputs
