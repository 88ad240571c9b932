#pragma once

// One match of the calendar as the document holds it: who meets whom, on
// which matchday of which leg, and when and where it is played, worked out
// once when the season is planned (or read back as saved). Views and
// writers read these fields; none of them works a date or a ground out
// again. The state, the original date and the revision are there for the
// changes made to a published calendar: a planned match is at revision 0.

#include <climits>
#include <cstdint>
#include <optional>
#include <memory>
#include <string>
#include <string_view>

#include "CalendarOptions.h"
#include "Matchday.h"
#include "SeasonDates.h"

namespace sferandi::season {

enum class FixtureState : std::uint8_t {
    kPlanned,    // played as planned
    kMoved,      // to another date or time
    kPostponed,  // to a date still to be fixed
    kCancelled,
};

// Kept small (48 bytes): a season of 40 clubs with both legs holds 1560 of
// them, a plan runs on every edit in the window, and the text of a season
// is written in a few tens of microseconds. Dates are kept as day numbers
// and read through When() and Original().
struct Fixture {
    MatchSides sides;  // home club first
    // Its place in the league's matchday, from 1: narrowed to one club, the
    // match keeps the number it has in the whole calendar, which the CSV's
    // "Partita" column carries.
    std::int16_t place = 0;
    std::int16_t matchday = 0;  // from 1, numbered on through the return leg
    std::int16_t revision = 0;
    Leg leg : 8 = Leg::kFirst;
    FixtureState state : 8 = FixtureState::kPlanned;
    // When it is played, in the calendar's zone (no time: the whole day),
    // and when it was planned, once it has moved.
    QTime time;
    std::int32_t day = kNoDay;
    QTime originalTime;
    std::int32_t originalDay = kNoDay;
    // The home club's ground, shared by its home matches; none without one.
    std::shared_ptr<const std::string> ground;

    // Nothing when the season has no dates.
    std::optional<MatchTime> When() const { return TimeOf(day, time); }
    std::optional<MatchTime> Original() const { return TimeOf(originalDay, originalTime); }
    std::string_view Ground() const { return ground ? std::string_view(*ground) : std::string_view(); }
    void SetWhen(const std::optional<MatchTime>& when) { Keep(when, day, time); }
    void SetOriginal(const std::optional<MatchTime>& when) { Keep(when, originalDay, originalTime); }

    friend bool operator==(const Fixture& a, const Fixture& b) {
        return a.sides == b.sides && a.place == b.place && a.matchday == b.matchday &&
               a.leg == b.leg && a.revision == b.revision && a.state == b.state &&
               a.When() == b.When() && a.Original() == b.Original() && a.Ground() == b.Ground();
    }

private:
    static constexpr std::int32_t kNoDay = INT32_MIN;
    static std::optional<MatchTime> TimeOf(std::int32_t day, QTime time) {
        if (day == kNoDay) {
            return std::nullopt;
        }
        return MatchTime{QDate::fromJulianDay(day),
                         time.isValid() ? std::optional(time) : std::nullopt};
    }
    static void Keep(const std::optional<MatchTime>& when, std::int32_t& day, QTime& time) {
        day = when && when->date.isValid() ? static_cast<std::int32_t>(when->date.toJulianDay())
                                           : kNoDay;
        time = when ? when->kickOff.value_or(QTime()) : QTime();
    }
};

static_assert(sizeof(Fixture) <= 48, "a fixture is kept small");

}  // namespace sferandi::season
