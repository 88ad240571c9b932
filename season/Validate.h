#pragma once

// What keeps a SeasonSpec from being planned, as codes with the field and
// the index they concern, and no text: each front end shows them its own
// way (SeasonMessages.h gives the driver's words). The checks run in the
// order the driver reports them, and each group is also offered alone, so
// that a front end that gathers the SeasonSpec in steps can report in the same
// order.

#include <cstddef>
#include <optional>
#include <vector>

#include "SeasonDates.h"
#include "AskedSeason.h"

namespace sferandi::season {

enum class Field {
    kName,
    kTeams,
    kMethod,
    kStart,
    kCadence,
    kSkipped,
    kKickOff,
    kZone,
    kDuration,
    kDraw,
    kConstraints,
    kGrounds,
    kHomeKickOffs,
    kReturnFrom,
};

enum class ProblemCode {
    kTeamCount,             // fewer than 2 or more than 40 teams
    // The five faults of a name: teams[index] (Field::kTeams) or the
    // championship's (Field::kName).
    kNameNotUtf8,
    kNameTooLong,
    kNameLineBreak,
    kNameControlCharacter,
    kNameEmpty,             // blank (a team's), or blanks at its ends
    kNeedsStart,            // `field` is set without a start date
    kNeedsKickOff,          // `field` (zone, duration) is set without any kick-off
    kNeedsReturnLeg,        // `field` (the return's first date) without a return leg
    kOutOfRange,            // `field` (cadence, duration) beyond its limits
    kUnknownZone,
    kDatesOutOfRange,       // a matchday before year 1 or past year 9999
    kKickOffMissing,        // the kick-off does not exist on matchday index + 1
    kConstraintsNeedBerger, // a draw or constraints with the classic method
    kUnknownTeam,           // constraints[index] names a team that is not there
    kNumberOutOfRange,      // constraints[index]
    kSameTeamTwice,         // constraints[index]: a shared ground with itself
    kMatchdayOutOfRange,    // constraints[index]
    kDateWithoutSchedule,   // constraints[index] gives a date, the season has none
    kNoMatchdayOnDate,      // constraints[index]
    // grounds[index] or homeKickOffs[index], as `field` says: a team that
    // is not there (kUnknownTeam above), a team given before, a ground's text.
    kTeamGivenTwice,
    kGroundText,            // grounds[index]: see CleanGroundText
    kHomeKickOffMissing,    // homeKickOffs[index] does not exist on one of its days
    // The home days of matchday index + 1 may reach those of the next one.
    kHomeDaysOverlap,
};

struct Problem {
    ProblemCode code;
    Field field;
    std::size_t index = 0;
    friend bool operator==(const Problem&, const Problem&) = default;
};

// Every problem, in order: the championship's name, teams, the schedule's
// options, the clubs' grounds and home kick-offs, the matchdays' dates (once
// the options hold), the draw and constraints (once the dates hold). Empty:
// Plan can take the SeasonSpec.
std::vector<Problem> Validate(const SeasonSpec& asked);

// The groups of Validate, each assuming the ones before it found nothing.
std::vector<Problem> ValidateName(const SeasonSpec& asked);
std::vector<Problem> ValidateTeams(const SeasonSpec& asked);
std::vector<Problem> ValidateScheduleOptions(const SeasonSpec& asked);
// The clubs' grounds and home kick-offs: their teams and texts.
std::vector<Problem> ValidateVenues(const SeasonSpec& asked);
std::vector<Problem> ValidateDates(const SeasonSpec& asked);
// The draw and constraints at all (they need the Berger method).
std::optional<Problem> ValidateConstraintsAllowed(const SeasonSpec& asked);
// SeasonSpec.constraints[index] alone, with `dates`, ScheduleDates(asked),
// worked out once for every constraint: thousands of skipped dates are not
// sorted again for each.
std::optional<Problem> ValidateConstraint(const SeasonSpec& asked, std::size_t index,
                                          const std::optional<SeasonDates>& dates);

// Matchdays of the whole calendar, return leg included.
std::int32_t MatchdayCount(const SeasonSpec& asked);

// The dates of every matchday, with the kick-off, zone and duration, for a
// SeasonSpec whose schedule options hold; nothing without a start date.
std::optional<SeasonDates> ScheduleDates(const SeasonSpec& asked);

// The matchday a constraint means: its number, or the one whose date it
// is; failing that, the one on which the team, at home, would play on that
// date on its own home day. Nothing when there is none.
std::optional<std::int32_t> ConstraintMatchday(const SeasonConstraint& constraint,
                                               const std::optional<SeasonDates>& dates);

}  // namespace sferandi::season
