#pragma once

// One format's text of a season, and whether the season is complete.

#include <string>

namespace sferandi::outputs {

struct CalendarText {
    std::string text;
    // False when the run ended in ERRORE: the text shows the matchdays built
    // and then the failure.
    bool complete = true;
};

}  // namespace sferandi::outputs
