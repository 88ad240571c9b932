#pragma once

// The printed notice of changes (ChangeNotice.h): its title, its details,
// each matchday's changes under its heading, and the matches still to be
// recovered, painted like the printed calendar.

#include <QDate>
#include <optional>
#include <string_view>

#include "PageFlow.h"
#include "Season.h"

namespace sferandi::outputs {

// Fills `flow`'s pages with the notice of `season`'s changes since `since`
// (all without it), written at `compiled`; `dotsPerInch` turns millimetres
// into the device's units.
void LayOutChangeNotice(PageFlow& flow, qreal dotsPerInch, const season::Season& season,
                        std::optional<QDate> since, std::string_view compiled);

}  // namespace sferandi::outputs
