#pragma once

// The printed calendar laid out on pages before any is painted: the title
// and the championship's details, the teams, the matchdays in two columns
// and the grid of teams by matchday (for one club, its matchdays one line
// each and no grid), in the units of the device that will be painted.

#include <string_view>
#include <vector>

#include "PageFlow.h"
#include "PrintStyle.h"
#include "PrintedTexts.h"
#include "Season.h"

namespace sferandi::outputs {

// Fills `flow`'s pages with the whole season; `dotsPerInch` turns the
// layout's millimetres into the device's units. No matchday block and no
// row of the grid is split by a page break unless it is taller than a
// page, and then only between its lines; a part of the grid starts with at
// least two of its rows under its heading.
void LayOutCalendar(PageFlow& flow, qreal dotsPerInch, const season::Season& season,
                    std::string_view compiled, const PrintFonts& fonts);

// The title, the notice of an incomplete calendar and the championship's
// details, at the cursor: the opening of the calendar and of the poster.
void LayOutTitle(PageFlow& flow, qreal dotsPerInch, const season::Season& season,
                 std::string_view compiled, const PrintFonts& fonts);

// Rows of details at the cursor, each label in bold beside its value, the
// values lined up.
void LayOutDetails(PageFlow& flow, qreal dotsPerInch, const std::vector<DetailRow>& rows,
                   const PrintFonts& fonts);

}  // namespace sferandi::outputs
