#pragma once

// One format's text of a calendar run, and whether the run completed.

#include <string>

namespace sferandi::cli {

struct CalendarText {
    std::string text;
    // False when the run ended in ERRORE: the text shows the matchdays built
    // and then the failure.
    bool complete = true;
};

}  // namespace sferandi::cli
