#include "SavedCalendar.h"

#include <algorithm>
#include <memory>

#include "CalendarFile.h"
#include "Identity.h"
#include "Plan.h"
#include "Validate.h"

namespace sferandi::season {

namespace {

bool NamesADate(const SeasonSpec& asked) {
    return std::any_of(asked.constraints.begin(), asked.constraints.end(),
                       [](const SeasonConstraint& constraint) { return constraint.date.has_value(); });
}

// Whether the two ask for the same pairings on the same matchdays: the
// same clubs, method, legs, draw and constraints, and the same dates where
// a constraint names a matchday by its date.
bool SameDraw(const SeasonSpec& a, const SeasonSpec& b) {
    const bool dated = NamesADate(a) || NamesADate(b);
    return ClubIdentities(a) == ClubIdentities(b) && a.method == b.method &&
           a.returnLeg == b.returnLeg && a.draw == b.draw && a.seed == b.seed &&
           a.constraints == b.constraints &&
           (!dated || (a.start == b.start && a.cadenceDays == b.cadenceDays && a.skipped == b.skipped));
}

// Whether the matches are played on the same days, at the same times and
// on the same grounds.
bool SamePlaces(const SeasonSpec& a, const SeasonSpec& b) {
    return a.start == b.start && a.cadenceDays == b.cadenceDays && a.skipped == b.skipped &&
           a.kickOff == b.kickOff && a.zone == b.zone && a.durationMinutes == b.durationMinutes &&
           a.grounds == b.grounds && a.homeKickOffs == b.homeKickOffs;
}

}  // namespace

bool operator==(const SavedCalendarRef& a, const SavedCalendarRef& b) {
    if (a.saved_ == b.saved_) {
        return true;
    }
    // The calendar as its file holds it.
    return a && b && a->request == b->request &&
           CalendarObject(a->calendar) == CalendarObject(b->calendar);
}

std::optional<Season> SavedSeason(const SeasonSpec& asked) {
    if (!asked.saved || !SameDraw(asked, asked.saved->request)) {
        return std::nullopt;
    }
    Season season = asked.saved->calendar;
    season.teams = asked.teams;
    season.name = asked.name;
    season.identity = SeasonIdentity(asked);
    season.clubIds = ClubIdentities(asked);
    if (!SamePlaces(asked, asked.saved->request)) {
        PlaceFixtures(season, ScheduleDates(asked), GroundsByTeam(asked));
    }
    return season;
}

SeasonSpec SeasonToSave(SeasonSpec asked, const Season* planned) {
    if ((asked.kickOff || !asked.homeKickOffs.empty()) && !asked.zone) {
        asked.zone = (planned && planned->dates ? planned->dates->zone : QTimeZone::systemTimeZone())
                         .id()
                         .toStdString();
    }
    FixIdentities(asked);
    asked.saved = nullptr;
    // The calendar as drawn: the changes after its publication are records
    // of their own, applied to it whenever it is shown.
    std::optional<Season> drawn;
    if (planned && asked.publication.Published()) {
        PlanResult plan = PlanDrawn(asked);
        if (auto* season = std::get_if<Season>(&plan)) drawn = std::move(*season);
        planned = drawn ? &*drawn : nullptr;
    }
    if (!planned || !planned->Complete() || planned->onlyTeam) {
        return asked;
    }
    auto saved = std::make_shared<SavedCalendar>(SavedCalendar{asked, *planned});
    saved->calendar.identity = asked.identity;
    saved->calendar.clubIds = asked.clubIds;
    saved->calendar.name = asked.name;
    asked.saved = SavedCalendarRef(std::move(saved));
    return asked;
}

}  // namespace sferandi::season
