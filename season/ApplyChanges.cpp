/*
 * Replays a publication's records over the planned calendar and keeps a log from which a record
 * can be taken back. ApplyChanges snapshots the matchdays into `planned`, then hands the records
 * one by one to AddChange, which changes the touched fixtures, checks for clashes, and either logs
 * each fixture before and after or restores what it changed. A take-back undoes nothing step by
 * step: it replays the remaining log from the snapshot. Fixtures are therefore named by Slot, as a
 * replay replaces the vectors that pointers would lead into.
 */
#include "ApplyChanges.h"

#include <algorithm>

#include "ChangeChecks.h"

namespace sferandi::season {

namespace {

// A fixture's place in `season.matchdays`, which no change alters.
struct Slot {
    std::size_t day = 0;
    std::size_t match = 0;
};

Fixture& At(Season& season, Slot slot) { return season.matchdays[slot.day].matches[slot.match]; }

// `matchday` and `place` count from 1: matchday 3, place 2 is day 2, match 1. Either being 0 would
// wrap round to a huge index.
Slot SlotOf(const Fixture& fixture) {
    return {static_cast<std::size_t>(fixture.matchday - 1),
            static_cast<std::size_t>(fixture.place - 1)};
}

bool Meets(const Fixture& fixture, const FixtureKey& key) {
    const MatchSides sides = fixture.sides;
    return fixture.leg == key.leg &&
           ((sides.home == key.home && sides.away == key.away) ||
            (sides.home == key.away && sides.away == key.home));
}

bool Plays(const Fixture& fixture, std::int32_t club) {
    return fixture.sides.home == club || fixture.sides.away == club;
}

// The fixtures a record (other than a take-back or a draw) changes.
std::vector<Slot> Touched(const Season& season, const CalendarChange& change) {
    std::vector<Slot> places;
    for (std::size_t day = 0; day < season.matchdays.size(); ++day) {
        const SeasonMatchday& matchday = season.matchdays[day];
        for (std::size_t match = 0; match < matchday.matches.size(); ++match) {
            const Fixture& fixture = matchday.matches[match];
            bool touched = false;
            switch (change.kind) {
            case ChangeKind::kPostponed:
            case ChangeKind::kMoved:
            case ChangeKind::kVenueSwap:
            case ChangeKind::kGround:
                touched = Meets(fixture, change.fixture);
                break;
            case ChangeKind::kMatchdayPostponed:
            case ChangeKind::kMatchdayMoved:
                // A cancelled match is left out because applying the record would overwrite its
                // state and bring it back to life.
                touched = matchday.number == change.matchday &&
                          fixture.state != FixtureState::kCancelled;
                break;
            case ChangeKind::kWithdrawn:
                // The first matchday is included: a withdrawal from 5 leaves the club's matches on
                // 1 to 4 alone. A match already cancelled by the opponent's withdrawal is not
                // touched again and gains no revision.
                touched = matchday.number >= change.matchday && Plays(fixture, change.club) &&
                          fixture.state != FixtureState::kCancelled;
                break;
            case ChangeKind::kTakenBack:
            case ChangeKind::kRedrawn:
                break;
            }
            if (touched) {
                places.push_back({day, match});
            }
        }
    }
    return places;
}

// Only the first move or postponement records the planned time. A match planned for the 6th, moved
// to the 10th and then to the 13th still has the 6th as its original.
void KeepOriginal(Fixture& fixture) {
    if (!fixture.Original()) {
        fixture.SetOriginal(fixture.When());
    }
}

void MoveTo(Fixture& fixture, const MatchTime& when) {
    // Must come before SetWhen, which replaces the time to be kept.
    KeepOriginal(fixture);
    fixture.SetWhen(when);
    // Back on the day and time it was planned for: as planned again.
    if (fixture.When() == fixture.Original()) {
        fixture.state = FixtureState::kPlanned;
        fixture.SetOriginal(std::nullopt);
    } else {
        fixture.state = FixtureState::kMoved;
    }
}

// Takes the ground from the plan, not from the calendar as it stands, so a kGround record on one
// match does not spread to others. A club with no home match in the plan falls back on the
// season's list, and gets null if that has nothing for it.
std::shared_ptr<const std::string> GroundOf(const Season& season, std::int32_t club) {
    // The club's ground as the planned calendar shares it among its fixtures.
    if (season.planned) {
        for (const SeasonMatchday& matchday : *season.planned) {
            for (const Fixture& fixture : matchday.matches) {
                if (fixture.sides.home == club) {
                    return fixture.ground;
                }
            }
        }
    }
    // A negative club turns into a huge index here and fails the bound below.
    const auto index = static_cast<std::size_t>(club);
    return index < season.grounds.size() && !season.grounds[index].empty()
               ? std::make_shared<const std::string>(season.grounds[index])
               : nullptr;
}

// Applies a record to the fixtures it touches, unchecked.
void ApplyTo(Season& season, const CalendarChange& change, std::span<const Slot> places) {
    for (const Slot slot : places) {
        Fixture& fixture = At(season, slot);
        switch (change.kind) {
        case ChangeKind::kPostponed:
        case ChangeKind::kMatchdayPostponed:
            KeepOriginal(fixture);
            fixture.state = FixtureState::kPostponed;
            break;
        case ChangeKind::kMoved: {
            const std::optional<MatchTime> now = fixture.When();
            if (!now) {
                break;
            }
            // What the record leaves out comes from the match's present time, not its planned one:
            // a match moved to the 10th and then given only a new kick-off stays on the 10th.
            MoveTo(fixture, {change.date.value_or(now->date),
                             change.time ? change.time : now->kickOff});
            break;
        }
        case ChangeKind::kMatchdayMoved: {
            // The shift is counted from the planned time, so an earlier move of a single match is
            // dropped. With the matchday dated the 6th and moved to the 13th, a match planned for
            // the 5th goes to the 12th, even if it had since been moved to the 9th.
            const std::optional<MatchTime> planned =
                fixture.Original() ? fixture.Original() : fixture.When();
            const QDate* matchdayDate = season.DateOf(fixture.matchday);
            if (!planned || !matchdayDate || !change.date) {
                break;
            }
            MoveTo(fixture, {planned->date.addDays(matchdayDate->daysTo(*change.date)),
                             planned->kickOff});
            break;
        }
        case ChangeKind::kVenueSwap:
            // The sides change first, because the ground is then looked up for the new home club.
            // This also replaces a ground set by an earlier record.
            fixture.sides = {fixture.sides.away, fixture.sides.home};
            fixture.ground = GroundOf(season, fixture.sides.home);
            break;
        case ChangeKind::kGround:
            fixture.ground = std::make_shared<const std::string>(change.ground);
            break;
        case ChangeKind::kWithdrawn:
            fixture.state = FixtureState::kCancelled;
            break;
        case ChangeKind::kTakenBack:
        case ChangeKind::kRedrawn:
            break;
        }
    }
}

// The calendar as planned with every record of the log that still holds,
// each fixture keeping the revision it has.
void Rebuild(Season& season) {
    std::vector<SeasonMatchday> rebuilt = *season.planned;
    // From here `rebuilt` holds the calendar as it stood, needed for its revisions, and
    // season.matchdays holds the plan.
    std::swap(rebuilt, season.matchdays);
    for (const ChangeEntry& entry : season.changeLog) {
        if (entry.Holds()) {
            // Touched is asked again at each step, on the calendar rebuilt so far: once a
            // withdrawal is taken back, a later matchday move also reaches the matches that had
            // been cancelled.
            ApplyTo(season, entry.change, Touched(season, entry.change));
        }
    }
    // The replay leaves the plan's revisions in place; without this copy a fixture's number could
    // go down.
    for (std::size_t day = 0; day < rebuilt.size(); ++day) {
        for (std::size_t match = 0; match < rebuilt[day].matches.size(); ++match) {
            season.matchdays[day].matches[match].revision = rebuilt[day].matches[match].revision;
        }
    }
}

// The pointers lead into season.matchdays and last only until those vectors are replaced.
std::vector<const Fixture*> Fixtures(const Season& season, std::span<const Slot> places) {
    std::vector<const Fixture*> fixtures;
    fixtures.reserve(places.size());
    for (const Slot slot : places) {
        fixtures.push_back(&season.matchdays[slot.day].matches[slot.match]);
    }
    return fixtures;
}

ChangeProblem NothingToTakeBack(std::size_t target) {
    ChangeProblem problem;
    problem.code = ChangeProblemCode::kNothingToTakeBack;
    problem.target = target;
    return problem;
}

std::optional<ChangeProblem> TakeBack(Season& season, const CalendarChange& change,
                                      ChangeEntry& entry) {
    // Targets count from 1. The record being added is not in the log yet, so it cannot name
    // itself.
    if (change.target == 0 || change.target > season.changeLog.size()) {
        return NothingToTakeBack(change.target);
    }
    ChangeEntry& target = season.changeLog[change.target - 1];
    const ChangeKind kind = target.change.kind;
    if (!target.Holds() || kind == ChangeKind::kTakenBack || kind == ChangeKind::kRedrawn) {
        return NothingToTakeBack(change.target);
    }
    std::vector<Slot> places;
    // The places come from the log, not from Touched, which would skip the very matches a
    // withdrawal has cancelled.
    for (const ChangedMatch& match : target.matches) {
        places.push_back(SlotOf(match.after));
    }
    std::vector<Fixture> before;
    for (const Slot slot : places) {
        before.push_back(At(season, slot));
    }
    // The whole calendar is kept, since the rebuild replaces all of it and a clash must put all of
    // it back.
    const std::vector<SeasonMatchday> kept = season.matchdays;
    // Set before the rebuild, which replays only the entries that still hold.
    target.takenBack = true;
    Rebuild(season);
    if (auto problem = CheckClashes(season, Fixtures(season, places))) {
        target.takenBack = false;
        season.matchdays = kept;
        return problem;
    }
    for (std::size_t i = 0; i < places.size(); ++i) {
        Fixture& fixture = At(season, places[i]);
        // The revision rises even though the match returns to an earlier state: postponed at 3, it
        // comes back at 4.
        ++fixture.revision;
        entry.matches.push_back({before[i], fixture});
    }
    return std::nullopt;
}

}  // namespace

std::optional<ChangeProblem> AddChange(Season& season, const CalendarChange& change) {
    ChangeEntry entry{change, {}};
    if (change.kind == ChangeKind::kTakenBack) {
        if (auto problem = TakeBack(season, change, entry)) {
            return problem;
        }
    } else if (change.kind == ChangeKind::kRedrawn) {
        // The calendar is already the new draw: each fixture starts above any
        // revision it had, since no record touched one twice.
        for (ChangeEntry& earlier : season.changeLog) {
            earlier.superseded = true;
        }
        // Superseded records stay in the log and still count. A draw as record 3 gives 3, records
        // 4 and 5 raise a fixture to 5 at most, and a draw as record 6 gives 6.
        const auto base = static_cast<std::int16_t>(season.changeLog.size() + 1);
        for (SeasonMatchday& matchday : season.matchdays) {
            for (Fixture& fixture : matchday.matches) {
                fixture.revision = base;
            }
        }
        // Taken after the revisions are set, so that a later rebuild starts from them. A new
        // vector replaces the old plan, which stays unchanged for whoever shares it.
        auto planned = std::make_shared<std::vector<SeasonMatchday>>(season.matchdays);
        season.planned = std::move(planned);
    } else {
        if (auto problem = CheckChangeInput(season, change)) {
            return problem;
        }
        const std::vector<Slot> places = Touched(season, change);
        std::vector<Fixture> before;
        for (const Slot slot : places) {
            before.push_back(At(season, slot));
        }
        ApplyTo(season, change, places);
        // Clashes are looked for with the change already in place, so a refusal has to put back
        // the copies of the touched fixtures.
        if (auto problem = CheckClashes(season, Fixtures(season, places))) {
            for (std::size_t i = 0; i < places.size(); ++i) {
                At(season, places[i]) = before[i];
            }
            return problem;
        }
        for (std::size_t i = 0; i < places.size(); ++i) {
            Fixture& fixture = At(season, places[i]);
            // Raised only once the change is accepted, and before the fixture is copied into the
            // log as its `after`.
            ++fixture.revision;
            entry.matches.push_back({before[i], fixture});
        }
    }
    season.changeLog.push_back(std::move(entry));
    return std::nullopt;
}

std::optional<ChangeProblem> ApplyChanges(Season& season, const Publication& publication) {
    season.published = publication.moment;
    season.changeLog.clear();
    season.planned = std::make_shared<const std::vector<SeasonMatchday>>(season.matchdays);
    // Records before the last draw were made on another calendar: kept, not
    // applied.
    const auto lastDraw =
        std::find_if(publication.changes.rbegin(), publication.changes.rend(),
                     [](const CalendarChange& c) { return c.kind == ChangeKind::kRedrawn; });
    // With five records and the last draw third, rend() - lastDraw is 3 and the result 2: records
    // 0 and 1 are only logged, and the draw itself goes through AddChange.
    const std::size_t firstApplied =
        lastDraw == publication.changes.rend()
            ? 0
            : static_cast<std::size_t>(publication.changes.rend() - lastDraw) - 1;
    for (std::size_t i = 0; i < publication.changes.size(); ++i) {
        const CalendarChange& change = publication.changes[i];
        if (i < firstApplied) {
            // Logging them keeps positions right: a later take-back's `target` and a draw's first
            // revision both count from the first record.
            season.changeLog.push_back({change, {}, false, true});
            continue;
        }
        if (auto problem = AddChange(season, change)) {
            problem->change = i + 1;
            return problem;
        }
    }
    return std::nullopt;
}

// The pointer leads into season.matchdays, so a take-back, which replaces them, ends its use.
const Fixture* FindByKey(const Season& season, const FixtureKey& key) {
    for (const SeasonMatchday& matchday : season.matchdays) {
        if (matchday.leg != key.leg) {
            continue;
        }
        for (const Fixture& fixture : matchday.matches) {
            if (Meets(fixture, key)) {
                return &fixture;
            }
        }
    }
    return nullptr;
}

std::optional<QDateTime> LastChangeOf(const Season& season, const Fixture& fixture) {
    for (auto entry = season.changeLog.rbegin(); entry != season.changeLog.rend(); ++entry) {
        // A draw logs no matches but renews every fixture, so the search from the newest entry
        // stops here.
        if (entry->change.kind == ChangeKind::kRedrawn) {
            return entry->change.moment;
        }
        for (const ChangedMatch& match : entry->matches) {
            // Compared by place, as a venue swap may have exchanged the sides.
            if (match.after.matchday == fixture.matchday && match.after.place == fixture.place) {
                return entry->change.moment;
            }
        }
    }
    return std::nullopt;
}

// Reads the sides from the same place in the plan: a match planned 4-7 and swapped to 7-4 still
// has the key 4, 7. Without a plan, or for a place outside it, the present sides serve.
FixtureKey KeyOf(const Season& season, const Fixture& fixture) {
    MatchSides sides = fixture.sides;
    if (season.planned) {
        const Slot slot = SlotOf(fixture);
        if (slot.day < season.planned->size() &&
            slot.match < (*season.planned)[slot.day].matches.size()) {
            sides = (*season.planned)[slot.day].matches[slot.match].sides;
        }
    }
    return {sides.home, sides.away, fixture.leg};
}

}  // namespace sferandi::season
