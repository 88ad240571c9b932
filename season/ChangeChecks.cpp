/*
 * Decides whether a change to the calendar can stand and reports the first problem met, with the
 * fields its message needs. CheckChangeInput holds the record against the season before the change
 * and picks the checks by kind. CheckClashes looks at fixtures already changed and compares them
 * with the rest of the season. RecordChange applies a change to a copy of the season and adds it
 * to the request only when that succeeds. The checks take the season as const, so a refusal leaves
 * nothing to undo.
 */
#include "ChangeChecks.h"

#include <algorithm>

#include "ApplyChanges.h"
#include "HomeVenues.h"

namespace sferandi::season {

namespace {

ChangeProblem Problem(ChangeProblemCode code) {
    ChangeProblem problem;
    problem.code = code;
    return problem;
}

// Null when the season has no dates or an empty list of them. The pointer leads into the season
// and is valid only as long as its list is.
const QDate* FirstMatchday(const Season& season) {
    return season.dates && !season.dates->matchdays.empty() ? &season.dates->matchdays.front()
                                                            : nullptr;
}

// A date and time the match may be moved to.
std::optional<ChangeProblem> CheckWhen(const Season& season, const Fixture& match, QDate date,
                                       std::optional<QTime> time) {
    const QDate* first = FirstMatchday(season);
    if (first == nullptr) {
        return Problem(ChangeProblemCode::kNoDates);
    }
    // The day of the first matchday itself is allowed.
    if (date < *first) {
        ChangeProblem problem = Problem(ChangeProblemCode::kBeforeFirstMatchday);
        problem.date = date;
        problem.match = match;
        return problem;
    }
    // The time is judged in the season's zone, because whether an hour exists depends on both date
    // and zone. With no time given there is nothing to judge.
    if (time && !QDateTime(date, *time, season.dates->zone).isValid()) {
        ChangeProblem problem = Problem(ChangeProblemCode::kTimeMissing);
        problem.date = date;
        problem.time = *time;
        return problem;
    }
    return std::nullopt;
}

std::optional<ChangeProblem> CheckMatch(const Season& season, const CalendarChange& change) {
    const Fixture* match = FindByKey(season, change.fixture);
    if (match == nullptr) {
        return Problem(ChangeProblemCode::kUnknownFixture);
    }
    // Stops every kind of change that reaches this function, not only moves.
    if (match->state == FixtureState::kCancelled) {
        ChangeProblem problem = Problem(ChangeProblemCode::kMatchCancelled);
        problem.match = *match;
        return problem;
    }
    // The half that the change leaves out comes from the match as it stands. For a match on the
    // 12th at 15:00, a change giving only 18:00 is checked as the 12th at 18:00, and one giving
    // only the 19th as the 19th at 15:00.
    if (change.kind == ChangeKind::kMoved) {
        const std::optional<MatchTime> now = match->When();
        if (!now) {
            return Problem(ChangeProblemCode::kNoDates);
        }
        return CheckWhen(season, *match, change.date.value_or(now->date),
                         change.time ? change.time : now->kickOff);
    }
    if (change.kind == ChangeKind::kGround) {
        const TeamNameText ground = CleanGroundText(change.ground);
        // The text must already be in its cleaned form. One that cleaning would alter is refused
        // even without a fault, so the problem may carry kNone. ClashOf compares grounds by exact
        // text, and two spellings of one ground would not meet.
        if (ground.fault != TextFault::kNone || ground.name != change.ground) {
            ChangeProblem problem = Problem(ChangeProblemCode::kGroundText);
            problem.fault = ground.fault;
            problem.text = change.ground;
            return problem;
        }
    }
    return std::nullopt;
}

std::optional<ChangeProblem> CheckMatchday(const Season& season, const CalendarChange& change) {
    // The test for less than 1 comes first, so a negative number never reaches the cast, where it
    // would turn into a huge one.
    if (change.matchday < 1 || static_cast<std::size_t>(change.matchday) > season.matchdays.size()) {
        ChangeProblem problem = Problem(ChangeProblemCode::kUnknownMatchday);
        problem.matchday = change.matchday;
        return problem;
    }
    // Postponing a matchday or withdrawing a club needs only a matchday that exists.
    if (change.kind != ChangeKind::kMatchdayMoved) {
        return std::nullopt;
    }
    const QDate* planned = season.DateOf(change.matchday);
    if (planned == nullptr || !change.date) {
        return Problem(ChangeProblemCode::kNoDates);
    }
    // Each match keeps its day and time relative to the matchday's.
    for (const Fixture& match : season.matchdays[static_cast<std::size_t>(change.matchday - 1)].matches) {
        // The shift starts from the original time when there is one, so an earlier move of the
        // match does not add to it. With the matchday going from the 10th to the 17th, a match
        // first set for the 11th is checked on the 18th at its own hour.
        const std::optional<MatchTime> when = match.Original() ? match.Original() : match.When();
        if (match.state == FixtureState::kCancelled || !when) {
            continue;
        }
        if (auto problem = CheckWhen(season, match, when->date.addDays(planned->daysTo(*change.date)),
                                     when->kickOff)) {
            return problem;
        }
    }
    return std::nullopt;
}

std::optional<ChangeProblem> CheckWithdrawal(const Season& season, const CalendarChange& change) {
    if (change.club < 0 || change.club >= season.TeamCount()) {
        ChangeProblem problem = Problem(ChangeProblemCode::kUnknownClub);
        problem.club = change.club;
        return problem;
    }
    // Only entries that still hold count, so a club whose withdrawal was taken back can be
    // withdrawn again.
    for (const ChangeEntry& entry : season.changeLog) {
        if (entry.Holds() && entry.change.kind == ChangeKind::kWithdrawn &&
            entry.change.club == change.club) {
            ChangeProblem problem = Problem(ChangeProblemCode::kClubWithdrawn);
            problem.club = change.club;
            return problem;
        }
    }
    // The record's matchday must exist too. Its kind is not kMatchdayMoved, so CheckMatchday goes
    // no further than the number.
    return CheckMatchday(season, change);
}

// When a match occupies its ground: from its kick-off for the season's
// duration, or the whole day.
std::pair<QDateTime, QDateTime> Span(const Season& season, const MatchTime& when) {
    if (!when.kickOff) {
        const QDateTime start = season.dates->KickOffOn(when.date, QTime(0, 0));
        return {start, season.dates->KickOffOn(when.date.addDays(1), QTime(0, 0))};
    }
    const QDateTime start = season.dates->StartOf(when);
    // The end is counted in elapsed time: 105 minutes from 15:00 is 6300 seconds, hence 16:45. The
    // product is taken in 64 bits.
    return {start, start.addSecs(std::int64_t{season.dates->durationMinutes} * 60)};
}

// If either match lacks a kick-off, sharing the date is enough. Otherwise the spans are compared
// as instants with the end left out: a match ending at 16:45 leaves the ground free for one at
// 16:45, while one from 23:00 to 00:45 still meets a 00:30 kick-off on the next date.
bool Overlap(const Season& season, const MatchTime& a, const MatchTime& b) {
    if (!a.kickOff || !b.kickOff) {
        return a.date == b.date;
    }
    const auto [aStart, aEnd] = Span(season, a);
    const auto [bStart, bEnd] = Span(season, b);
    return aStart < bEnd && bStart < aEnd;
}

bool SharesClub(const Fixture& a, const Fixture& b) {
    return a.sides.home == b.sides.home || a.sides.home == b.sides.away ||
           a.sides.away == b.sides.home || a.sides.away == b.sides.away;
}

// The match must be an element of this season and not a copy: it is told apart from the others by
// address, and a copy would clash with its own entry.
std::optional<ChangeProblem> ClashOf(const Season& season, const Fixture& match) {
    const std::optional<MatchTime> when = match.When();
    if (!Active(match) || !when) {
        return std::nullopt;
    }
    if (const QDate* first = FirstMatchday(season); first && when->date < *first) {
        ChangeProblem problem = Problem(ChangeProblemCode::kBeforeFirstMatchday);
        problem.date = when->date;
        problem.match = match;
        return problem;
    }
    // The whole season is searched, since a moved match can land among those of another matchday.
    for (const SeasonMatchday& matchday : season.matchdays) {
        for (const Fixture& other : matchday.matches) {
            const std::optional<MatchTime> otherWhen = other.When();
            if (&other == &match || !Active(other) || !otherWhen) {
                continue;
            }
            // The date alone decides here, whatever the hours. Against the same other match this
            // comes before the ground, so a pair failing on both counts is reported for the club.
            if (SharesClub(match, other) && otherWhen->date == when->date) {
                ChangeProblem problem = Problem(ChangeProblemCode::kClubTwiceOnDate);
                const MatchSides sides = match.sides;
                // Names the home club if it is in the other match, and otherwise the away club,
                // which must then be the shared one. If both are shared, the home club is named.
                problem.club = sides.home == other.sides.home || sides.home == other.sides.away
                                   ? sides.home
                                   : sides.away;
                problem.date = when->date;
                problem.match = match;
                problem.other = other;
                return problem;
            }
            // Matches with no ground text never compete for one.
            if (!match.Ground().empty() && match.Ground() == other.Ground() &&
                Overlap(season, *when, *otherWhen)) {
                ChangeProblem problem = Problem(ChangeProblemCode::kGroundTaken);
                problem.date = when->date;
                problem.match = match;
                problem.other = other;
                return problem;
            }
        }
    }
    return std::nullopt;
}

}  // namespace

std::variant<FixtureKey, ChangeProblem> FindFixture(const Season& season, std::int32_t matchday,
                                                    std::int32_t club) {
    if (matchday < 1 || static_cast<std::size_t>(matchday) > season.matchdays.size()) {
        ChangeProblem problem = Problem(ChangeProblemCode::kUnknownMatchday);
        problem.matchday = matchday;
        return problem;
    }
    if (club < 0 || club >= season.TeamCount()) {
        ChangeProblem problem = Problem(ChangeProblemCode::kUnknownClub);
        problem.club = club;
        return problem;
    }
    for (const Fixture& fixture : season.matchdays[static_cast<std::size_t>(matchday - 1)].matches) {
        if (fixture.sides.home == club || fixture.sides.away == club) {
            return KeyOf(season, fixture);
        }
    }
    // Reached when the club is in none of the matchday's matches, as when it rests.
    ChangeProblem problem = Problem(ChangeProblemCode::kClubNotPlaying);
    problem.matchday = matchday;
    problem.club = club;
    return problem;
}

std::optional<ChangeProblem> CheckChangeInput(const Season& season, const CalendarChange& change) {
    if (!change.reason.empty()) {
        // Only a fault refuses the reason. Unlike a ground, a text that cleaning would merely
        // alter passes, and an empty one is not looked at.
        const TeamNameText reason = CleanTeamName(change.reason);
        if (reason.fault != TextFault::kNone) {
            ChangeProblem problem = Problem(ChangeProblemCode::kReasonText);
            problem.fault = reason.fault;
            return problem;
        }
    }
    switch (change.kind) {
    case ChangeKind::kPostponed:
    case ChangeKind::kMoved:
    case ChangeKind::kVenueSwap:
    case ChangeKind::kGround:
        return CheckMatch(season, change);
    case ChangeKind::kMatchdayPostponed:
    case ChangeKind::kMatchdayMoved:
        return CheckMatchday(season, change);
    case ChangeKind::kWithdrawn:
        return CheckWithdrawal(season, change);
    // For these two kinds only the reason is checked here.
    case ChangeKind::kTakenBack:
    case ChangeKind::kRedrawn:
        break;
    }
    return std::nullopt;
}

// The pointers must lead into the season passed, because ClashOf recognises a match by its
// address.
std::optional<ChangeProblem> CheckClashes(const Season& season,
                                          std::span<const Fixture* const> touched) {
    for (const Fixture* match : touched) {
        if (auto problem = ClashOf(season, *match)) {
            return problem;
        }
    }
    return std::nullopt;
}

std::variant<Season, ChangeProblem> RecordChange(SeasonSpec& asked, const Season& current,
                                                 CalendarChange change, const QDateTime& now) {
    if (!asked.publication.Published()) {
        return Problem(ChangeProblemCode::kNotPublished);
    }
    // Stamped before the change is applied, so the changed season and the request receive the same
    // moment, in UTC.
    change.moment = now.toUTC();
    // Working on a copy keeps the current season intact if AddChange reports a problem halfway.
    Season changed = current;
    if (auto problem = AddChange(changed, change)) {
        return *problem;
    }
    // The request is touched only after success. The change is moved from here, so nothing may
    // read it afterwards.
    asked.publication.changes.push_back(std::move(change));
    return changed;
}

}  // namespace sferandi::season
