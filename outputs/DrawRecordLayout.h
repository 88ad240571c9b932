#pragma once

// The printed record of the public draw (DrawRecord.h): its title, its
// details and the clubs in the order of their numbers, in type larger than
// the calendar's, for a record read out and pinned up.

#include <string_view>

#include "PageFlow.h"
#include "Season.h"

namespace sferandi::outputs {

// Fills `flow`'s pages with the record of `season`'s draw, written at
// `compiled`; `dotsPerInch` turns millimetres into the device's units.
void LayOutDrawRecord(PageFlow& flow, qreal dotsPerInch, const season::Season& season,
                      std::string_view compiled);

}  // namespace sferandi::outputs
