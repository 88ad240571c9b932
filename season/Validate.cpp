/*
 * Checks what was asked for a season and works out the dates of its matchdays. Validate runs the
 * groups one after another and returns at the first that finds anything, so each later group can
 * lean on what the earlier ones have established. ScheduleDates turns the schedule options into a
 * SeasonDates, which ValidateDates tests against the years allowed and the zone's clock, and which
 * ConstraintMatchday uses to turn a constraint's date into a matchday number. Nothing is kept
 * between calls: what a function finds goes back in its result.
 */
#include "Validate.h"

#include <QDateTime>

#include "FixtureTable.h"
#include "MatchdayDates.h"
#include "TeamNames.h"
#include "ValueText.h"

namespace sferandi::season {

namespace {

using Kind = SeasonConstraint::Kind;

// Every date written, in any format and in UTC, keeps a four-digit year:
// a day either side covers the zone's offset and the event's end.
const QDate kFirstDate(1, 1, 2);
const QDate kLastDate(9999, 12, 29);

// An empty name is a fault of a team's, not of the championship's, which
// may have none.
std::optional<ProblemCode> NameProblem(const std::string& name, bool mayBeEmpty = false) {
    const TeamNameText text = CleanTeamName(name);
    switch (text.fault) {
        case TextFault::kNotUtf8:
            return ProblemCode::kNameNotUtf8;
        case TextFault::kTooLong:
            return ProblemCode::kNameTooLong;
        case TextFault::kLineBreak:
            return ProblemCode::kNameLineBreak;
        case TextFault::kControlCharacter:
        case TextFault::kByteOrderMark:
            return ProblemCode::kNameControlCharacter;
        case TextFault::kNone:
            break;
    }
    // A name is stored as the roster keeps it: trimmed, and not empty.
    if ((text.name.empty() && !mayBeEmpty) || text.name != name) {
        // Blanks at the ends come out under this code too: "Roma " is cleaned to "Roma", which
        // differs from what was given.
        return ProblemCode::kNameEmpty;
    }
    return std::nullopt;
}

// Both ends count as inside; when `high` is below `low`, as with 0 to teamCount - 1 and no teams,
// no value is.
bool InRange(std::int32_t value, std::int32_t low, std::int32_t high) {
    return value >= low && value <= high;
}

}  // namespace

std::int32_t MatchdayCount(const SeasonSpec& asked) {
    // A return leg of any kind doubles the count, so three matchdays in one leg make six;
    // ScheduleDates relies on that even total when it halves it.
    const std::int32_t oneLeg = CountsFor(static_cast<std::int32_t>(asked.teams.size())).matchdayCount;
    return asked.returnLeg == ReturnLeg::kNone ? oneLeg : 2 * oneLeg;
}

std::vector<Problem> ValidateName(const SeasonSpec& asked) {
    if (const auto code = NameProblem(asked.name, true)) {
        return {{*code, Field::kName}};
    }
    return {};
}

std::vector<Problem> ValidateTeams(const SeasonSpec& asked) {
    std::vector<Problem> problems;
    const std::size_t count = asked.teams.size();
    if (count < static_cast<std::size_t>(kMinTeams) || count > static_cast<std::size_t>(kMaxTeams)) {
        problems.push_back({ProblemCode::kTeamCount, Field::kTeams});
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (const auto code = NameProblem(asked.teams[i])) {
            problems.push_back({*code, Field::kTeams, i});
        }
    }
    return problems;
}

std::vector<Problem> ValidateScheduleOptions(const SeasonSpec& asked) {
    std::vector<Problem> problems;
    // Options that change nothing without the one they refine are refused,
    // so that a mistake does not pass for a calendar with dates.
    if (!asked.start) {
        // The problems come out in the order of this table. A zone given with neither a start nor
        // a kick-off is reported twice, here and as kNeedsKickOff below.
        for (const auto& [given, field] :
             {std::pair{asked.cadenceDays.has_value(), Field::kCadence},
              std::pair{!asked.skipped.empty(), Field::kSkipped},
              std::pair{asked.returnFrom.has_value(), Field::kReturnFrom},
              std::pair{asked.kickOff.has_value(), Field::kKickOff},
              std::pair{asked.zone.has_value(), Field::kZone},
              std::pair{asked.durationMinutes.has_value(), Field::kDuration},
              std::pair{!asked.homeKickOffs.empty(), Field::kHomeKickOffs}}) {
            if (given) {
                problems.push_back({ProblemCode::kNeedsStart, field});
            }
        }
    }
    if (asked.returnFrom && asked.returnLeg == ReturnLeg::kNone) {
        problems.push_back({ProblemCode::kNeedsReturnLeg, Field::kReturnFrom});
    }
    // A club's own kick-off is a kick-off too: its zone and duration count.
    if (!asked.kickOff && asked.homeKickOffs.empty()) {
        if (asked.zone) {
            problems.push_back({ProblemCode::kNeedsKickOff, Field::kZone});
        }
        if (asked.durationMinutes) {
            problems.push_back({ProblemCode::kNeedsKickOff, Field::kDuration});
        }
    }
    // At least one day: ScheduleDates steps by the cadence until it reaches returnFrom, and a step
    // of 0 would never get there. Without a cadence the default is used and there is nothing to
    // check.
    if (asked.cadenceDays && !InRange(*asked.cadenceDays, 1, kMaxCadenceDays)) {
        problems.push_back({ProblemCode::kOutOfRange, Field::kCadence});
    }
    if (asked.durationMinutes && !InRange(*asked.durationMinutes, 1, kMaxDurationMinutes)) {
        problems.push_back({ProblemCode::kOutOfRange, Field::kDuration});
    }
    // ScheduleDates falls back to the system's zone when the name cannot be read, so a misspelt
    // zone has to be stopped here or it would pass unnoticed.
    if (asked.zone && !ParseTimeZone(*asked.zone)) {
        problems.push_back({ProblemCode::kUnknownZone, Field::kZone});
    }
    return problems;
}

std::optional<SeasonDates> ScheduleDates(const SeasonSpec& asked) {
    if (!asked.start) {
        return std::nullopt;
    }
    SeasonDates dates;
    const std::int32_t cadence = asked.cadenceDays.value_or(kDefaultCadenceDays);
    const std::int32_t count = MatchdayCount(asked);
    if (asked.returnFrom && asked.returnLeg != ReturnLeg::kNone && count > 0) {
        // The first leg as usual; the return from the cadence's first date
        // on or after returnFrom, as if every date between were skipped.
        dates.matchdays = MatchdayDates(*asked.start, cadence, asked.skipped, count / 2);
        QDate next = dates.matchdays.back().addDays(cadence);
        // With a cadence of 7, a first leg ending on 10 January and returnFrom on 20 January,
        // `next` goes from 17 to 24 January. If returnFrom is no later than the 17th, the return
        // simply follows on. The isValid test ends the loop when the steps run past the dates Qt
        // can hold: an invalid date compares as earlier and would stay invalid.
        while (next.isValid() && next < *asked.returnFrom) {
            next = next.addDays(cadence);
        }
        const std::vector<QDate> returnLeg = MatchdayDates(next, cadence, asked.skipped, count / 2);
        dates.matchdays.insert(dates.matchdays.end(), returnLeg.begin(), returnLeg.end());
    } else {
        dates.matchdays = MatchdayDates(*asked.start, cadence, asked.skipped, count);
    }
    dates.kickOff = asked.kickOff;
    const std::optional<QTimeZone> zone = asked.zone ? ParseTimeZone(*asked.zone) : std::nullopt;
    dates.zone = zone.value_or(QTimeZone::systemTimeZone());
    dates.durationMinutes = asked.durationMinutes.value_or(kDefaultDurationMinutes);
    if (!asked.homeKickOffs.empty()) {
        // Laid out by team position, whatever the order of the list. An entry for a team that is
        // not there is passed over, as this can run without ValidateVenues, which reports it; of
        // two entries for one team the later stands.
        dates.homeKickOffs.resize(asked.teams.size());
        for (const HomeKickOff& own : asked.homeKickOffs) {
            if (own.team >= 0 && static_cast<std::size_t>(own.team) < asked.teams.size()) {
                dates.homeKickOffs[static_cast<std::size_t>(own.team)] = own;
            }
        }
    }
    return dates;
}

namespace {

// The clubs' own days: every one within the years written, its time on
// every day it may be played, and each matchday's days before the next's.
std::optional<Problem> ValidateHomeDays(const SeasonSpec& asked, const SeasonDates& dates) {
    const std::size_t days = dates.matchdays.size();
    // The earliest and latest day a match of each matchday may be played.
    std::vector<std::pair<QDate, QDate>> spans(days);
    // Comparing sizes is enough only because ValidateVenues has refused unknown and repeated
    // teams: as many entries as teams then means that each club has its own day, and the
    // matchday's date itself need not be a day of play.
    const bool someFollowTheMatchday = asked.homeKickOffs.size() < asked.teams.size();
    for (std::size_t k = 0; k < days; ++k) {
        const QDate date = dates.matchdays[k];
        spans[k] = someFollowTheMatchday ? std::pair{date, date} : std::pair{QDate(), QDate()};
        for (std::size_t i = 0; i < asked.homeKickOffs.size(); ++i) {
            const HomeKickOff& own = asked.homeKickOffs[i];
            const QDate day = date.addDays(DayShift(own.day, date));
            if (day < kFirstDate || day > kLastDate) {
                return Problem{ProblemCode::kDatesOutOfRange, Field::kStart};
            }
            // Each club's time is tried on every matchday, at home or not, because the pairings
            // are not known here. The index is that of the entry, not of the matchday.
            if (!QDateTime(day, own.time, dates.zone).isValid()) {
                return Problem{ProblemCode::kHomeKickOffMissing, Field::kHomeKickOffs, i};
            }
            auto& [first, last] = spans[k];
            if (!first.isValid() || day < first) first = day;
            if (!last.isValid() || day > last) last = day;
        }
    }
    for (std::size_t k = 0; k + 1 < days; ++k) {
        // Sharing a day is already an overlap: with matchdays on the 10th and the 13th, a shift of
        // 2 days and one of -1 both land on the 12th. The index is that of the earlier matchday.
        if (spans[k].second >= spans[k + 1].first) {
            return Problem{ProblemCode::kHomeDaysOverlap, Field::kHomeKickOffs, k};
        }
    }
    return std::nullopt;
}

}  // namespace

std::vector<Problem> ValidateDates(const SeasonSpec& asked) {
    const std::optional<SeasonDates> dates = ScheduleDates(asked);
    if (!dates || dates->matchdays.empty()) {
        return {};
    }
    // Only the two ends are compared, which counts on the dates being in order.
    if (dates->matchdays.front() < kFirstDate || dates->matchdays.back() > kLastDate) {
        return {{ProblemCode::kDatesOutOfRange, Field::kStart}};
    }
    if (!asked.homeKickOffs.empty()) {
        if (const auto problem = ValidateHomeDays(asked, *dates)) {
            return {*problem};
        }
    }
    if (dates->kickOff) {
        // Where the clocks go forward, some times of one night do not exist.
        for (std::size_t i = 0; i < dates->matchdays.size(); ++i) {
            if (!QDateTime(dates->matchdays[i], *dates->kickOff, dates->zone).isValid()) {
                return {{ProblemCode::kKickOffMissing, Field::kKickOff, i}};
            }
        }
    }
    return {};
}

std::optional<Problem> ValidateConstraintsAllowed(const SeasonSpec& asked) {
    if ((asked.draw || !asked.constraints.empty()) && asked.method != Method::kBerger) {
        return Problem{ProblemCode::kConstraintsNeedBerger, Field::kMethod};
    }
    return std::nullopt;
}

std::optional<std::int32_t> ConstraintMatchday(const SeasonConstraint& constraint,
                                               const std::optional<SeasonDates>& dates) {
    if (!constraint.date) {
        return constraint.value;
    }
    if (!dates) {
        return std::nullopt;
    }
    // The matchdays' own dates are all tried before any home day. When every club has its own day,
    // one club's day for matchday 1 may be the date of matchday 2, and then the date itself wins.
    for (std::size_t i = 0; i < dates->matchdays.size(); ++i) {
        if (dates->matchdays[i] == *constraint.date) {
            return static_cast<std::int32_t>(i + 1);
        }
    }
    // The Saturday of a club that plays at home on Saturdays names the
    // matchday of that week-end.
    if (const HomeKickOff* own = dates->HomeKickOffOf(constraint.team)) {
        for (std::size_t i = 0; i < dates->matchdays.size(); ++i) {
            const QDate date = dates->matchdays[i];
            if (date.addDays(DayShift(own->day, date)) == *constraint.date) {
                return static_cast<std::int32_t>(i + 1);
            }
        }
    }
    return std::nullopt;
}

std::optional<Problem> ValidateConstraint(const SeasonSpec& asked, std::size_t index,
                                          const std::optional<SeasonDates>& dates) {
    const SeasonConstraint& constraint = asked.constraints[index];
    const auto teamCount = static_cast<std::int32_t>(asked.teams.size());
    const auto problem = [&](ProblemCode code) {
        return std::optional(Problem{code, Field::kConstraints, index});
    };
    // Comes first because the team is used further down to look up its home kick-off.
    if (!InRange(constraint.team, 0, teamCount - 1)) {
        return problem(ProblemCode::kUnknownTeam);
    }
    // `value` is read differently for each kind: a number from 1 for kNumber, a team's position
    // from 0 for kSharedGround, a matchday from 1 for kAway and kHome without a date.
    switch (constraint.kind) {
        case Kind::kNumber:
            if (!InRange(constraint.value, 1, teamCount)) {
                return problem(ProblemCode::kNumberOutOfRange);
            }
            break;
        case Kind::kSharedGround:
            if (!InRange(constraint.value, 0, teamCount - 1)) {
                return problem(ProblemCode::kUnknownTeam);
            }
            if (constraint.value == constraint.team) {
                return problem(ProblemCode::kSameTeamTwice);
            }
            break;
        case Kind::kAway:
        case Kind::kHome:
            if (!constraint.date) {
                if (!InRange(constraint.value, 1, MatchdayCount(asked))) {
                    return problem(ProblemCode::kMatchdayOutOfRange);
                }
            } else if (!asked.start) {
                // Without a start there are no dates to search, so the next test would fail as
                // well, but with a code that blames the date.
                return problem(ProblemCode::kDateWithoutSchedule);
            } else if (!ConstraintMatchday(constraint, dates)) {
                return problem(ProblemCode::kNoMatchdayOnDate);
            }
            break;
    }
    return std::nullopt;
}

std::vector<Problem> Validate(const SeasonSpec& asked) {
    std::vector<Problem> problems = ValidateName(asked);
    if (!problems.empty()) {
        return problems;
    }
    problems = ValidateTeams(asked);
    if (!problems.empty()) {
        return problems;
    }
    problems = ValidateScheduleOptions(asked);
    if (!problems.empty()) {
        return problems;
    }
    problems = ValidateVenues(asked);
    if (!problems.empty()) {
        return problems;
    }
    problems = ValidateDates(asked);
    if (!problems.empty()) {
        return problems;
    }
    if (const auto problem = ValidateConstraintsAllowed(asked)) {
        return {*problem};
    }
    // Worked out again, since ValidateDates returns only problems. `problems` is empty at this
    // point and takes at most one entry per constraint, in the order of the list.
    const std::optional<SeasonDates> dates = ScheduleDates(asked);
    for (std::size_t i = 0; i < asked.constraints.size(); ++i) {
        if (const auto problem = ValidateConstraint(asked, i, dates)) {
            problems.push_back(*problem);
        }
    }
    return problems;
}

}  // namespace sferandi::season
