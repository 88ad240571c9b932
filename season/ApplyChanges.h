#pragma once

// The season as it stands: the planned calendar with every recorded change
// applied in order. Each record touches some fixtures (the match it names,
// a matchday's, a withdrawn club's later ones, those of the change it takes
// back) and each of them gains one revision; a new draw ends every earlier
// change and starts each fixture's revision above any it had, so that a
// calendar program always takes the newer event.
//
// A postponed match keeps the date it had (When()) so that every writer
// can still place it, and its state says it will not be played then; a
// moved match has its new date and its planned one in Original().

#include <optional>
#include <span>

#include "CalendarChange.h"
#include "ChangeProblem.h"
#include "Season.h"

namespace sferandi::season {

// Applies `publication` to `season`, planned and not narrowed, and fills
// its `published`, `planned` and `changeLog`. Every record is checked as it
// was when recorded (ChangeChecks.h): the first that does not hold stops
// the replay, and is returned with its place; the season then stands as
// the records before it left it.
std::optional<ChangeProblem> ApplyChanges(Season& season, const Publication& publication);

// Applies one more record to a season that stands (ApplyChanges ran on
// it): checked, then applied and logged, or refused with the season left
// as it was.
std::optional<ChangeProblem> AddChange(Season& season, const CalendarChange& change);

// The fixture a key names, or null.
const Fixture* FindByKey(const Season& season, const FixtureKey& key);

// When the fixture last changed: its newest record's moment, or nothing
// for a match as published.
std::optional<QDateTime> LastChangeOf(const Season& season, const Fixture& fixture);

// Whether the fixture is played where and when it says: not postponed,
// not cancelled.
inline bool Active(const Fixture& fixture) {
    return fixture.state != FixtureState::kPostponed && fixture.state != FixtureState::kCancelled;
}

// The key of a fixture of `season`: its clubs as planned and its leg.
FixtureKey KeyOf(const Season& season, const Fixture& fixture);

}  // namespace sferandi::season
