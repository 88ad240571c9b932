#pragma once

// The whole calendar on one sheet for the noticeboard: the title, the
// championship's details on a line, and every matchday with its date and
// matches, in as many columns as the sheet's width holds, in the largest
// type that fits.

#include <QRectF>
#include <optional>
#include <string_view>
#include <vector>

#include "PageFlow.h"
#include "Season.h"

class QPaintDevice;

namespace sferandi::outputs {

// Lays the poster out on one page of `body` and returns the size in points
// of its matches' type; nothing, and no page, when even in
// kMinLegiblePoints it does not fit.
std::optional<qreal> LayOutPoster(std::vector<LaidOutPage>& pages, const QPaintDevice& device,
                                  QRectF body, qreal dotsPerInch, const season::Season& season,
                                  std::string_view compiled);

}  // namespace sferandi::outputs
