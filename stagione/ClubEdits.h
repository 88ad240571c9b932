#pragma once

// The changes the "Campi" table makes to one club's ground and home
// kick-off, on a copy of the season: each says, in a sentence, why it
// cannot be made, or nothing once it is.

#include <QString>
#include <cstdint>

#include "AskedSeason.h"

namespace sferandi::stagione {

// The club's ground: an empty text takes it away.
QString SetClubGround(season::SeasonSpec& asked, std::int32_t team, const QString& text);
// The club's home day: 0 is the matchday's own day, 1 to 7 Monday to
// Sunday. A club without its own kick-off takes the season's time with it.
QString SetClubDay(season::SeasonSpec& asked, std::int32_t team, int choice);
// The club's home kick-off, "HH:MM": an empty text leaves the club to the
// season's day and time.
QString SetClubTime(season::SeasonSpec& asked, std::int32_t team, const QString& text);

// What the season library finds wrong with the clubs' grounds and home
// kick-offs of `after` that it did not find in `before`, as the window's
// sentence; nothing when there is nothing new.
QString NewVenueProblem(const season::SeasonSpec& before, const season::SeasonSpec& after);

// The club's own kick-off, or null.
const season::HomeKickOff* ClubKickOff(const season::SeasonSpec& asked, std::int32_t team);
// The club's ground, or null.
const season::TeamGround* ClubGround(const season::SeasonSpec& asked, std::int32_t team);

}  // namespace sferandi::stagione
