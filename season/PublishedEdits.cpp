/*
 * Finds out whether an edit of a published season would change its matches, and records the new
 * draw when one is made. The check compares the fields of the two requests first and plans both
 * only if one differs, then pairs up the matches of the two calendars by club names and leg. Both
 * are planned without the changes recorded after publication.
 */
#include "PublishedEdits.h"

#include <map>
#include <tuple>
#include <variant>

#include "Plan.h"
#include "Validate.h"

namespace sferandi::season {

namespace {

// The order of the tests decides which field is named when several differ: a new start and a new
// seed give kStart. Teams are compared by number only, so a renamed club is no difference here.
std::optional<CalendarField> FirstChangedField(const SeasonSpec& a, const SeasonSpec& b) {
    if (a.teams.size() != b.teams.size()) return CalendarField::kTeams;
    if (a.method != b.method) return CalendarField::kMethod;
    if (a.returnLeg != b.returnLeg) return CalendarField::kLegs;
    if (a.start != b.start) return CalendarField::kStart;
    if (a.cadenceDays != b.cadenceDays) return CalendarField::kCadence;
    if (a.skipped != b.skipped || a.returnFrom != b.returnFrom) return CalendarField::kSkipped;
    if (a.kickOff != b.kickOff || a.zone != b.zone) return CalendarField::kKickOff;
    if (a.grounds != b.grounds || a.homeKickOffs != b.homeKickOffs) return CalendarField::kGrounds;
    if (a.draw != b.draw || a.seed != b.seed) return CalendarField::kDraw;
    if (a.constraints != b.constraints) return CalendarField::kConstraints;
    return std::nullopt;
}

// The calendar as the request plans it, before any change; nothing when it
// cannot be planned.
std::optional<Season> Planned(SeasonSpec asked, NumberingLimits limits) {
    // Clears only the by-value copy, so recorded changes play no part in the plan while the caller
    // keeps them.
    asked.publication = {};
    if (!Validate(asked).empty() || (asked.draw && !asked.seed)) {
        return std::nullopt;
    }
    PlanResult plan = Plan(asked, limits);
    if (auto* season = std::get_if<Season>(&plan)) {
        return std::move(*season);
    }
    return std::nullopt;
}

std::int32_t MatchCount(const Season& season) {
    std::int32_t count = 0;
    for (const SeasonMatchday& matchday : season.matchdays) {
        count += static_cast<std::int32_t>(matchday.matches.size());
    }
    return count;
}

using NameKey = std::tuple<std::string, std::string, Leg>;

// The names are put in order so that a match keeps its key when home and away are swapped: Beta
// against Alfa and Alfa against Beta in the same leg both give Alfa, Beta. A swap then counts as
// one changed match, not as one lost and one added.
NameKey KeyByNames(const Season& season, const Fixture& fixture) {
    std::string a = season.Name(fixture.sides.home);
    std::string b = season.Name(fixture.sides.away);
    if (b < a) {
        std::swap(a, b);
    }
    return {std::move(a), std::move(b), fixture.leg};
}

}  // namespace

void Publish(SeasonSpec& asked, const QDateTime& now) {
    if (!asked.publication.moment) {
        asked.publication.moment = now.toUTC();
    }
}

std::int32_t ChangedMatches(const Season& before, const Season& after) {
    std::map<NameKey, const Fixture*> later;
    for (const SeasonMatchday& matchday : after.matchdays) {
        for (const Fixture& fixture : matchday.matches) {
            later.emplace(KeyByNames(after, fixture), &fixture);
        }
    }
    std::int32_t changed = 0;
    for (const SeasonMatchday& matchday : before.matchdays) {
        for (const Fixture& fixture : matchday.matches) {
            const auto found = later.find(KeyByNames(before, fixture));
            if (found == later.end()) {
                ++changed;
                continue;
            }
            const Fixture& other = *found->second;
            // Clubs are compared by name, since an index can mean another club in the other
            // season. A match that differs in several ways still counts once.
            if (other.matchday != fixture.matchday || other.When() != fixture.When() ||
                other.Ground() != fixture.Ground() ||
                after.Name(other.sides.home) != before.Name(fixture.sides.home)) {
                ++changed;
            }
            // What stays in the map is what only the new calendar has: with 2 matches changed and
            // 4 entries left over, the result is 6.
            later.erase(found);
        }
    }
    // The matches the new calendar adds.
    return changed + static_cast<std::int32_t>(later.size());
}

std::optional<RedrawNeeded> CheckPublishedEdit(const SeasonSpec& published,
                                               const SeasonSpec& edited, NumberingLimits limits) {
    if (!published.publication.Published()) {
        return std::nullopt;
    }
    const std::optional<CalendarField> field = FirstChangedField(published, edited);
    if (!field) {
        return std::nullopt;
    }
    const std::optional<Season> before = Planned(published, limits);
    if (!before) {
        return std::nullopt;
    }
    const std::int32_t total = MatchCount(*before);
    const std::optional<Season> after = Planned(edited, limits);
    // A request that cannot be planned would change every match.
    const std::int32_t changed = after ? ChangedMatches(*before, *after) : total;
    // A field can differ and yet leave every match as it was; such an edit needs no redraw.
    if (changed == 0) {
        return std::nullopt;
    }
    return RedrawNeeded{*field, changed, total};
}

void Redraw(SeasonSpec& edited, const SeasonSpec& published, std::int32_t changed,
            const QDateTime& now) {
    // Copied before Publish, which then keeps a moment already set. Earlier changes stay in the
    // list, with the redraw after them.
    edited.publication = published.publication;
    Publish(edited, now);
    CalendarChange redraw;
    redraw.kind = ChangeKind::kRedrawn;
    redraw.matches = changed;
    redraw.moment = now.toUTC();
    edited.publication.changes.push_back(std::move(redraw));
}

}  // namespace sferandi::season
