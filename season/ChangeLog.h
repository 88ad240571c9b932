#pragma once

// Every change of a published calendar as it was applied: the record, and
// each match it touched as it was before and as it became. The notice of
// changes and the window's list of them read this; ApplyChanges.h makes it.

#include <QDateTime>
#include <optional>
#include <string>
#include <vector>

#include "CalendarChange.h"
#include "Fixture.h"

namespace sferandi::season {

struct ChangedMatch {
    Fixture before;
    Fixture after;
};

struct ChangeEntry {
    CalendarChange change;
    std::vector<ChangedMatch> matches;  // in calendar order
    bool takenBack = false;   // a later record took it back
    bool superseded = false;  // a later draw ended it
    // Whether it still shapes the calendar.
    bool Holds() const { return !takenBack && !superseded; }
};

}  // namespace sferandi::season
