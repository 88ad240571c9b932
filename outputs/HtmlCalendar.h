#pragma once

// The printable calendar as one self-contained HTML page.

#include <string>
#include <string_view>
#include <vector>

#include "CalendarText.h"
#include "RunContext.h"
#include "Season.h"

namespace sferandi::outputs {

// What a page of a website adds to the calendar's page, as markup already
// escaped: the calendar itself stays the writer's.
struct HtmlAdditions {
    std::string_view style;    // rules after the page's own
    std::string title;         // the window's title, when not the calendar's
    std::string opening;       // first in the body, before the title
    std::string afterDetails;  // after the details and the teams
    // By team: the address its name in the list of teams leads to, or
    // nothing for no link; empty for no links at all.
    std::vector<std::string> teamLinks;
};

// A UTF-8 page, also well-formed XML, with its style sheet inline and no
// other resource: the championship's details (compiled at the context's moment;
// for a calendar that ends in ERRORE, first the notice that it is
// incomplete, with the count of its matchdays), a
// block per matchday (with its date when the season has dates), and the
// grid of teams by matchday. Printed, it keeps each matchday and each row
// of the grid on one page. Every name is escaped and isolated for
// bidirectional text.
CalendarText HtmlCalendar(const season::Season& season, const RunContext& context);
CalendarText HtmlCalendar(const season::Season& season, const RunContext& context,
                          const HtmlAdditions& additions);

}  // namespace sferandi::outputs
