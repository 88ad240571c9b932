#pragma once

// The calendar a season file holds, and the request it was planned from.
// From the first save on, the file holds what cannot be drawn again: a
// later release may number the clubs otherwise, or place a match by other
// rules. So while the draw asked stays the one saved, the saved calendar
// is the season; a change of names keeps it, a change of when or where the
// matches are played (the start, the kick-off, a ground) places its
// matches again by the rules of today, and a change of the draw itself
// (the clubs, the method, the legs, the seed, the constraints) draws anew.

#include <optional>

#include "AskedSeason.h"
#include "Season.h"

namespace sferandi::season {

struct SavedCalendar {
    SeasonSpec request;  // as it was planned, without a saved calendar
    Season calendar;     // complete, with the identities of the request
};

// The saved calendar as `asked` shows it, or nothing when `asked` asks
// for another draw (or has no saved calendar).
std::optional<Season> SavedSeason(const SeasonSpec& asked);

// `asked` as a season file of the newest version holds it, whichever front
// end saves it: its identities fixed; with a kick-off time, the zone it was
// planned in (the machine's, unless it names one), so that the file gives
// the same times on a machine set to another zone; and `planned`, the
// season planned from it, as its saved calendar when it is complete (none
// when it could not be planned).
SeasonSpec SeasonToSave(SeasonSpec asked, const Season* planned);

}  // namespace sferandi::season
