#pragma once

// What a run adds to the season when it writes it: the header's date-time
// line, the moment the files are stamped with, and the text report's
// optional part. Writers read no clock: the same season and context give
// the same bytes.

#include <QDateTime>
#include <string>

namespace sferandi::outputs {

struct RunContext {
    // The header's date-time line, as the reader should see it.
    std::string stamp;
    // The moment of the run: the iCalendar file's DTSTAMP.
    QDateTime generated;
    // The per-team summary in the text report (the JSON always has it).
    bool teamSummary = false;
};

}  // namespace sferandi::outputs
