#pragma once

// What the user asks of a season, whichever front end asks: the
// championship's name, the teams, how
// the calendar is made, when the matchdays are played, the draw of the
// Berger numbers and the league's constraints. Teams are referred to by
// their index in `teams`. Nothing here is checked: Validate says what is
// wrong, Plan turns a valid SeasonSpec into a season.

#include <QDate>
#include <QTime>
#include <QUuid>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CalendarChange.h"
#include "CalendarOptions.h"
#include "HomeVenues.h"
#include "NumberingConstraints.h"

namespace sferandi::season {

struct SeasonConstraint {
    using Kind = NumberingConstraint::Kind;
    Kind kind = Kind::kNumber;
    std::int32_t team = 0;
    // The number (kNumber), the other team (kSharedGround), or the matchday
    // (kAway, kHome) unless `date` names it.
    std::int32_t value = 0;
    // kAway and kHome: the matchday played on this date.
    std::optional<QDate> date;
    friend bool operator==(const SeasonConstraint&, const SeasonConstraint&) = default;
};

struct SavedCalendar;

// A request's saved calendar, shared by the request's copies. Two are equal
// when they hold the same calendar, planned from the same request, wherever
// each is kept: a season file read twice gives two equal requests.
class SavedCalendarRef {
public:
    SavedCalendarRef() = default;
    SavedCalendarRef(std::nullptr_t) {}
    SavedCalendarRef(std::shared_ptr<const SavedCalendar> saved) : saved_(std::move(saved)) {}
    const SavedCalendar* operator->() const { return saved_.get(); }
    const SavedCalendar& operator*() const { return *saved_; }
    explicit operator bool() const { return saved_ != nullptr; }
    friend bool operator==(const SavedCalendarRef& a, const SavedCalendarRef& b);  // SavedCalendar.cpp
    friend bool operator==(const SavedCalendarRef& a, std::nullptr_t) { return !a.saved_; }

private:
    std::shared_ptr<const SavedCalendar> saved_;
};

struct SeasonSpec {
    std::vector<std::string> teams;
    Method method = Method::kClassic;
    ReturnLeg returnLeg = ReturnLeg::kNone;

    // The schedule: without a start the matchdays have no dates, and the
    // other fields must be left out; zone and duration need a kick-off.
    std::optional<QDate> start;
    std::optional<std::int32_t> cadenceDays;  // kDefaultCadenceDays
    std::vector<QDate> skipped;
    // With a return leg: its first matchday is on the first date of the
    // cadence from this one on, past the first leg's last matchday.
    std::optional<QDate> returnFrom;
    std::optional<QTime> kickOff;
    std::optional<std::string> zone;               // IANA name; the machine's own
    std::optional<std::int32_t> durationMinutes;  // kDefaultDurationMinutes

    // The draw of the Berger numbers: planned only once the seed is known.
    bool draw = false;
    std::optional<std::uint64_t> seed;
    std::vector<SeasonConstraint> constraints;

    // The championship's name ("Allievi provinciali 2027/28"), shown by
    // every format; empty when it has none. It follows a team name's rules.
    std::string name;

    // Each club's own ground, and its usual home kick-off, which moves its
    // home matches to its day and time (it needs a start).
    std::vector<TeamGround> grounds;
    std::vector<HomeKickOff> homeKickOffs;

    // Once the calendar is published, every change recorded on it: Plan
    // shows the season as it stands (see CalendarChange.h).
    Publication publication;

    // Who the season and its clubs are, for good: a rename keeps them, and
    // the calendar's events are known by them (see Identity.h). `clubIds`
    // is empty or one per team; a null one is known by its name until the
    // identities are fixed.
    QUuid identity;
    std::vector<QUuid> clubIds;

    // The calendar as it was saved, with the request it was planned from:
    // Plan shows it, without drawing again, while the draw asked is that
    // one (see SavedCalendar.h).
    SavedCalendarRef saved;

    friend bool operator==(const SeasonSpec&, const SeasonSpec&) = default;
};

}  // namespace sferandi::season
