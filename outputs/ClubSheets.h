#pragma once

// One page per club for the club's noticeboard: its matches in order, each
// with its matchday, date and kick-off, home or away, the opponent and,
// when clubs have grounds, the ground it is played on, and its rests.

#include <QRectF>
#include <string_view>
#include <vector>

#include "PageFlow.h"
#include "Season.h"

class QPaintDevice;

namespace sferandi::outputs {

// Appends a sheet for every club of the season in the list's order (for
// the one club of a season narrowed to it, that club's only). Each sheet is
// laid out in the largest type that puts it on one page, in one column or
// two, down to the smallest legible type; past that it goes on over more
// pages rather than lose a line.
void LayOutClubSheets(std::vector<LaidOutPage>& pages, const QPaintDevice& device, QRectF body,
                      qreal dotsPerInch, const season::Season& season, std::string_view compiled);

}  // namespace sferandi::outputs
