#pragma once

// The identities of a season and of its clubs. A season planned in the
// window gets a random one when it is made; a season that has none (asked
// on the command line, or read from a file written before identities) is
// known by its championship's name and first date, and each club by its
// name and which of the clubs of that name it is, as the calendar's events
// were before: so a file of an earlier version keeps its events' identities
// when it is saved again. Fixed once, they no longer follow the names.

#include <QUuid>
#include <vector>

#include "AskedSeason.h"

namespace sferandi::season {

// The season's identity: its own, or the one its name and first date give.
QUuid SeasonIdentity(const SeasonSpec& asked);
// One identity per team: its own, or the one its name gives.
std::vector<QUuid> ClubIdentities(const SeasonSpec& asked);
// Gives the season and every club the identity they are known by, so that
// renaming them, or moving the start, keeps it.
void FixIdentities(SeasonSpec& asked);

}  // namespace sferandi::season
