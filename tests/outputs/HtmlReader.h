#pragma once

// The calendar read back from the driver's HTML page with a strict XML
// reader, so that a name that was not escaped breaks the parse or shows as
// the wrong text.

#include <string>
#include <string_view>
#include <vector>

#include "CalendarRecord.h"

namespace sferandi::testing {

struct HtmlCalendarRecord {
    CalendarRecord calendar;
    // Each matchday's date line, in order, for the matchdays that have one.
    std::vector<std::string> dates;
    // grid[team][i]: the cell of the team's row for the i-th completed
    // matchday, over every part of the grid; gridTeams[team] the row's
    // heading.
    std::vector<std::string> gridTeams;
    std::vector<std::vector<std::string>> grid;
    // Names of elements and attributes that load something from elsewhere
    // or run code (script, link, img, iframe, src, href...), if any.
    std::vector<std::string> externalReferences;
};

// Throws std::runtime_error when the page is not well-formed or does not
// follow the driver's layout.
HtmlCalendarRecord CalendarFromHtml(std::string_view html);

}  // namespace sferandi::testing
