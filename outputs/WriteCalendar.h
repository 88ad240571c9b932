#pragma once

// A season written in any format, chosen at run time, to any device: a
// file, a buffer, standard output.

#include "OutputFormat.h"
#include "RunContext.h"
#include "Season.h"

class QIODevice;

namespace sferandi::outputs {

// Writes the whole of `season` in `format` to `device`, open for writing,
// and returns whether the season is complete. The PDF needs a
// QGuiApplication. Throws std::invalid_argument for the iCalendar file of
// a season without dates, and std::runtime_error when the device takes
// fewer bytes than written.
bool WriteCalendar(OutputFormat format, const season::Season& season, const RunContext& context,
                   QIODevice& device);

}  // namespace sferandi::outputs
