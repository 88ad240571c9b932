#pragma once

// What happens to a calendar once it is published: the moment it was made
// public, and every change the committee records after it, in order. A
// change is a record, never an edit of the fixtures: the season as it
// stands is the planned calendar with its records applied (ApplyChanges.h),
// so the file says who changed what and when, and taking a change back is
// one more record.
//
// A match is named by its key, which no change alters: the two clubs as
// the calendar planned them (home first) and the leg. A pair meets once a
// leg, so the key finds the fixture whichever side a venue swap has put at
// home. Clubs are team indices here; the season file names them by their
// identities.
//
// Typical use by a front end:
//   Publish(asked, now);                              // PublishedEdits.h
//   const Season current = std::get<Season>(Plan(asked));
//   auto key = FindFixture(current, 5, club);         // ChangeChecks.h
//   CalendarChange change{.kind = ChangeKind::kPostponed, .fixture = key};
//   if (auto problem = RecordChange(asked, current, change)) {
//       show(ChangeProblemMessage(*problem, current)); // ChangeMessages.h
//   }

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "CalendarOptions.h"
#include "FixtureTable.h"

namespace sferandi::season {

enum class ChangeKind : std::uint8_t {
    kPostponed,          // the match, to a date still to be fixed ("rinviata")
    kMoved,              // the match, to a new date and/or time (a recovery too)
    kVenueSwap,          // home and away exchanged for that match only
    kGround,             // another ground for that match only
    kMatchdayPostponed,  // every match of the matchday, to a date to be fixed
    kMatchdayMoved,      // every match of the matchday, to a date
    kWithdrawn,          // the club, from the matchday on: its matches cancelled
    kTakenBack,          // an earlier change no longer holds
    kRedrawn,            // the calendar drawn again: the earlier changes end
};

// A fixture's lasting name within its season.
struct FixtureKey {
    std::int32_t home = kNoTeam;  // as planned, before any venue swap
    std::int32_t away = kNoTeam;
    Leg leg = Leg::kFirst;
    friend bool operator==(const FixtureKey&, const FixtureKey&) = default;
};

struct CalendarChange {
    ChangeKind kind = ChangeKind::kPostponed;
    // kPostponed, kMoved, kVenueSwap, kGround.
    FixtureKey fixture;
    // kMatchdayPostponed, kMatchdayMoved, and kWithdrawn's first matchday.
    std::int32_t matchday = 0;
    std::int32_t club = kNoTeam;  // kWithdrawn
    // kMoved: the new date, the new time, or both (a date alone keeps the
    // time the match had). kMatchdayMoved: the matchday's new date.
    std::optional<QDate> date;
    std::optional<QTime> time;
    std::string ground;       // kGround, cleaned as a club's ground is
    std::size_t target = 0;   // kTakenBack: the change taken back, from 1
    std::int32_t matches = 0; // kRedrawn: how many matches the new draw changed
    std::string reason;       // optional, one line
    QDateTime moment;         // when it was recorded, in UTC
    friend bool operator==(const CalendarChange&, const CalendarChange&) = default;
};

// Held by the season's request: nothing until it is published.
struct Publication {
    std::optional<QDateTime> moment;  // in UTC
    std::vector<CalendarChange> changes;
    bool Published() const { return moment.has_value(); }
    friend bool operator==(const Publication&, const Publication&) = default;
};

}  // namespace sferandi::season
