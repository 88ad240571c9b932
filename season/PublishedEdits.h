#pragma once

// A published calendar changes only by recorded changes (ChangeChecks.h):
// an edit of the request that would draw or place its matches again is
// refused, saying how many matches it would change, unless the user asks
// for the new draw, which is then recorded too. Names may still change: a
// club's, the championship's.

#include <QDateTime>
#include <cstdint>
#include <optional>

#include "AskedSeason.h"
#include "NumberingSolver.h"
#include "Season.h"

namespace sferandi::season {

// Publishes the calendar at `now`; a season already published keeps the
// moment it was.
void Publish(SeasonSpec& asked, const QDateTime& now);

// What of the request shapes the calendar.
enum class CalendarField : std::uint8_t {
    kTeams,         // a club added or removed
    kMethod,
    kLegs,
    kStart,
    kCadence,
    kSkipped,
    kKickOff,       // the season's kick-off, its zone
    kGrounds,       // the clubs' grounds, their own home days and times
    kDraw,          // the draw, its seed
    kConstraints,
};

struct RedrawNeeded {
    CalendarField field;   // the first that the edit changes
    std::int32_t changed;  // matches of the published calendar it changes
    std::int32_t total;    // matches of the published calendar
};

// What `edited`, an edit of the published `published`, would draw again:
// nothing when it changes no match (a name, the duration), or when
// `published` is not published. The matches are compared as planned, by
// their clubs' names and leg: a match changes when its matchday, its home
// club, its date and time or its ground does, or when it comes or goes.
std::optional<RedrawNeeded> CheckPublishedEdit(const SeasonSpec& published,
                                               const SeasonSpec& edited,
                                               NumberingLimits limits = {});

// How many matches of `before` are not the same in `after`, compared so.
std::int32_t ChangedMatches(const Season& before, const Season& after);

// `edited` keeps the publication of `published` and records, at `now`, that
// it was drawn again, changing `changed` matches: the changes before it end.
void Redraw(SeasonSpec& edited, const SeasonSpec& published, std::int32_t changed,
            const QDateTime& now);

}  // namespace sferandi::season
