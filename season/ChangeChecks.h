#pragma once

// The checks on a change to a published calendar: what it names must
// exist (the matchday, the club, the match), what it gives must be usable
// (a date on or after the first matchday, a time that exists on that day,
// a ground's text), and the calendar it leaves must hold: no club on two
// matches on one date, no home match on a ground that already hosts a match
// overlapping it (the same ground text, over the season's duration).

#include <QDateTime>
#include <cstdint>
#include <optional>
#include <span>
#include <variant>

#include "AskedSeason.h"
#include "CalendarChange.h"
#include "ChangeProblem.h"
#include "Season.h"

namespace sferandi::season {

// The match of `club` on `matchday`, as the driver names it ("5:Bologna"):
// a club plays once a matchday.
std::variant<FixtureKey, ChangeProblem> FindFixture(const Season& season, std::int32_t matchday,
                                                    std::int32_t club);

// What a record names and gives, on the season as it stands before it.
std::optional<ChangeProblem> CheckChangeInput(const Season& season, const CalendarChange& change);

// The clashes of `touched`, fixtures of `season` that a record has just
// changed: the first one found.
std::optional<ChangeProblem> CheckClashes(const Season& season,
                                          std::span<const Fixture* const> touched);

// Records `change` in `asked`, dated `now`, once it holds on `current`
// (the season as it stands, Plan(asked)): returns the season it leaves, or
// the problem, with `asked` unchanged. Refused on a season not published.
std::variant<Season, ChangeProblem> RecordChange(SeasonSpec& asked, const Season& current,
                                                 CalendarChange change, const QDateTime& now);

}  // namespace sferandi::season
