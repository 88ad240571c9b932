#pragma once

// What keeps a change from being recorded on a published calendar, as a
// code with what it concerns, and no text: ChangeMessages.h gives the
// Italian sentence, and each front end adds its own way of naming the
// change (the driver its option).

#include <QDate>
#include <QTime>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "FixtureTable.h"
#include "Fixture.h"
#include "TeamNames.h"

namespace sferandi::season {

enum class ChangeProblemCode : std::uint8_t {
    kNotPublished,        // the calendar is not published yet
    kUnknownMatchday,     // `matchday` is not one of the calendar
    kUnknownClub,         // `club` is not one of the season
    kClubNotPlaying,      // `club` rests on `matchday` (or has no match there)
    kUnknownFixture,      // no fixture has the change's key
    kNoDates,             // a date asked of a season without dates
    kBeforeFirstMatchday, // `match` would be played on `date`, before matchday 1
    kTimeMissing,         // `time` does not exist on `date` in the zone
    kGroundText,          // the ground: `fault`
    kReasonText,          // the reason: `fault`
    kMatchCancelled,      // `match` is cancelled: nothing more can change it
    kClubWithdrawn,       // `club` is already withdrawn
    kNothingToTakeBack,   // `target` is no change that still holds
    kClubTwiceOnDate,     // `club` would play `match` and `other` on `date`
    kGroundTaken,         // `match` on a ground `other` holds at the same time
};

struct ChangeProblem {
    ChangeProblemCode code = ChangeProblemCode::kNotPublished;
    // The record's place in the season's list, from 1, when a saved list is
    // replayed; 0 for a change being recorded.
    std::size_t change = 0;
    std::int32_t matchday = 0;
    std::int32_t club = kNoTeam;
    std::size_t target = 0;
    QDate date;
    QTime time;
    TextFault fault = TextFault::kNone;
    std::string text;  // kGroundText: the ground as given
    // The match changed and, for a clash, the one it meets, as they would be.
    std::optional<Fixture> match;
    std::optional<Fixture> other;
};

}  // namespace sferandi::season
