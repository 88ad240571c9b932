/*
 * Splits the matchdays into consecutive, nearly equal runs for the grid's tables.
 */
#include "FixtureGrid.h"

#include <algorithm>

namespace sferandi::outputs {

std::vector<MatchdaySpan> BalancedSpans(std::size_t matchdayCount, std::size_t maxColumns) {
    std::vector<MatchdaySpan> spans;
    if (matchdayCount == 0) {
        return spans;
    }
    // Zero columns would divide by zero below.
    maxColumns = std::max<std::size_t>(maxColumns, 1);
    // Rounds up: 38 matchdays at 13 columns give 50 / 13 = 3 parts; base 12 and remainder 2 make
    // them 13, 13 and 12.
    const std::size_t parts = (matchdayCount + maxColumns - 1) / maxColumns;
    const std::size_t base = matchdayCount / parts;
    const std::size_t longer = matchdayCount % parts;  // the first ones take one more
    std::size_t first = 0;
    for (std::size_t part = 0; part < parts; ++part) {
        const std::size_t count = base + (part < longer ? 1 : 0);
        spans.push_back({first, count});
        first += count;
    }
    return spans;
}

}  // namespace sferandi::outputs
