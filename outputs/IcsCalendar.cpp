#include "IcsCalendar.h"

#include <libical/ical.h>

#include <memory>
#include <stdexcept>
#include <string_view>
#include <tuple>
#include <vector>

#include "ApplyChanges.h"
#include "CalendarNames.h"
#include "EventUid.h"
#include "MatchNotes.h"

namespace sferandi::outputs {

namespace {

constexpr const char* kProductId = "-//Sferandi//sferandi-calendario//IT";
// How often a subscribed calendar should read a published one again.
constexpr int kRefreshHours = 12;

// libical components are raw C objects; freeing the calendar also frees the events and properties
// attached to it.
struct ComponentFree {
    void operator()(icalcomponent* component) const { icalcomponent_free(component); }
};
using Component = std::unique_ptr<icalcomponent, ComponentFree>;

// The string from icalcomponent_as_ical_string_r belongs to the caller and has to go back through
// libical's own function, not delete or free.
struct BufferFree {
    void operator()(char* buffer) const { icalmemory_free_buffer(buffer); }
};

// Starts from the null date, not the null time: its is_date mark makes libical write a date
// without hours.
icaltimetype WholeDay(QDate date) {
    icaltimetype time = icaltime_null_date();
    time.year = date.year();
    time.month = date.month();
    time.day = date.day();
    return time;
}

// Converts first and then copies the fields, so 15:30 in a zone one hour ahead of UTC becomes
// 14:30. The UTC zone set at the end makes libical write the closing Z.
icaltimetype Utc(const QDateTime& moment) {
    const QDateTime utc = moment.toUTC();
    icaltimetype time = icaltime_null_time();
    time.year = utc.date().year();
    time.month = utc.date().month();
    time.day = utc.date().day();
    time.hour = utc.time().hour();
    time.minute = utc.time().minute();
    time.second = utc.time().second();
    time.zone = icaltimezone_get_utc_timezone();
    return time;
}

// iCalendar text holds no control character but the tab: each other one
// becomes U+FFFD, so that a reader still sees that something stood there.
std::string IcalText(std::string_view text) {
    // Working byte by byte is enough here: in UTF-8 the bytes of longer sequences are all 0x80 or
    // above, so none is mistaken for a control.
    std::string safe;
    safe.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte < 0x20 && c != '\t') || byte == 0x7F) {
            safe.append("\xEF\xBF\xBD");
        } else {
            safe.push_back(c);
        }
    }
    return safe;
}

// The event's start and end: from the match's own kick-off for the
// season's duration, or its whole day.
std::pair<icaltimetype, icaltimetype> EventSpan(const season::SeasonDates& dates,
                                               const season::MatchTime& when) {
    if (!when.kickOff) {
        return {WholeDay(when.date), WholeDay(when.date.addDays(1))};
    }
    const QDateTime start = dates.StartOf(when);
    return {Utc(start), Utc(start.addSecs(std::int64_t{dates.durationMinutes} * 60))};
}

class IcsWriter {
public:
    IcsWriter(const season::Season& season, const season::SeasonDates& dates,
              const QDateTime& generated)
        : season_(season),
          dates_(dates),
          stamp_(Utc(season.published ? *season.published : generated)),
          uids_(season),
          name_(IcalText(season.name)) {
        names_.reserve(season.teams.size());
        for (const std::string& name : season.teams) {
            names_.push_back(IcalText(name));
        }
    }

    // The championship's name; for one team's file, the team's too
    // ("Allievi 2027/28 - Bologna", or "Calendario di Bologna"), so that
    // it is not taken for the whole calendar beside it.
    std::string CalendarName() const {
        if (!season_.onlyTeam) {
            return name_;
        }
        const std::string& team = names_[static_cast<std::size_t>(*season_.onlyTeam)];
        return name_.empty() ? "Calendario di " + team : name_ + " - " + team;
    }

    std::string Write() {
        const Component calendar(icalcomponent_new_vcalendar());
        icalcomponent_add_property(calendar.get(), icalproperty_new_version("2.0"));
        icalcomponent_add_property(calendar.get(), icalproperty_new_prodid(kProductId));
        icalcomponent_add_property(calendar.get(), icalproperty_new_calscale("GREGORIAN"));
        icalcomponent_add_property(calendar.get(), icalproperty_new_method(ICAL_METHOD_PUBLISH));
        if (const std::string calendarName = CalendarName(); !calendarName.empty()) {
            // The name calendar programs give the calendar they import.
            icalproperty* name = icalproperty_new_x(calendarName.c_str());
            icalproperty_set_x_name(name, "X-WR-CALNAME");
            icalcomponent_add_property(calendar.get(), name);
        }
        if (season_.published) {
            AddRefresh(calendar.get());
        }
        // The matches already placed stay in the file; a failed matchday has
        // none. A team's own file also holds its rests.
        std::vector<std::int32_t> rests(names_.size() * 2, 0);
        for (const season::SeasonMatchday& matchday : season_.matchdays) {
            OpenMatchday(matchday.number, matchday.leg);
            for (const season::Fixture& match : matchday.matches) {
                AddMatch(calendar.get(), match);
            }
            if (season_.onlyTeam && matchday.resting != kNoTeam) {
                std::int32_t& ordinal = rests[static_cast<std::size_t>(matchday.resting) * 2 +
                                              (matchday.leg == Leg::kFirst ? 0 : 1)];
                AddRest(calendar.get(), matchday.resting, matchday.leg, ordinal++);
            }
        }
        const std::unique_ptr<char, BufferFree> text(icalcomponent_as_ical_string_r(calendar.get()));
        return std::string(text.get());
    }

private:
    void OpenMatchday(std::int32_t day, Leg leg) {
        description_ = (name_.empty() ? std::string() : name_ + " - ") + "Giornata " +
                       std::to_string(day) + " (" + std::string(LegName(leg)) + ")";
        usual_ = *season_.MatchdayTime(day);
        // The matchday's own time, shared by every match whose home club
        // has none of its own: worked out once, as zone look-ups are slow.
        std::tie(start_, end_) = EventSpan(dates_, usual_);
    }

    // Each match at its own day and time, and at its ground.
    void AddMatch(icalcomponent* calendar, const season::Fixture& match) {
        const MatchSides sides = match.sides;
        const season::MatchTime when = *match.When();
        const auto [start, end] =
            when != usual_ ? EventSpan(dates_, when) : std::pair(start_, end_);
        const bool off = !season::Active(match);
        const std::string_view title =
            match.state == season::FixtureState::kPostponed ? kPostponedTitle : kCancelledTitle;
        const std::string summary = (off ? std::string(title) + ": " : std::string()) +
                                    Name(sides.home) + " - " + Name(sides.away);
        // A changed match is revised in place: the same UID, a higher
        // sequence, stamped when it last changed.
        const std::optional<QDateTime> changed =
            match.revision != 0 ? season::LastChangeOf(season_, match) : std::nullopt;
        icalcomponent* event =
            AddEvent(calendar, uids_.Match(sides, match.leg), start, end, summary, description_,
                     match.revision, changed ? Utc(*changed) : stamp_);
        if (off) {
            icalcomponent_add_property(event, icalproperty_new_status(ICAL_STATUS_CANCELLED));
        }
        if (!match.Ground().empty()) {
            const std::string location = IcalText(match.Ground());
            icalcomponent_add_property(event, icalproperty_new_location(location.c_str()));
        }
    }

    // A rest takes the whole day, kick-off or not, and keeps the time free.
    void AddRest(icalcomponent* calendar, std::int32_t team, Leg leg, std::int32_t ordinal) {
        icalcomponent* event =
            AddEvent(calendar, uids_.Rest(team, leg, ordinal), WholeDay(usual_.date),
                     WholeDay(usual_.date.addDays(1)), "Riposa: " + Name(team),
                     description_ + " - Riposo");
        icalcomponent_add_property(event, icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT));
    }

    // A published calendar tells the programs that subscribe to it to read
    // it again, in the standard property and in the one older programs read.
    static void AddRefresh(icalcomponent* calendar) {
        icaldurationtype every = icaldurationtype_null_duration();
        every.hours = kRefreshHours;
        icalproperty* refresh = icalproperty_new_refreshinterval(every);
        icalproperty_add_parameter(refresh, icalparameter_new_value(ICAL_VALUE_DURATION));
        icalcomponent_add_property(calendar, refresh);
        const std::string ttl = "PT" + std::to_string(kRefreshHours) + "H";
        icalproperty* published = icalproperty_new_x(ttl.c_str());
        icalproperty_set_x_name(published, "X-PUBLISHED-TTL");
        icalcomponent_add_property(calendar, published);
    }

    icalcomponent* AddEvent(icalcomponent* calendar, const std::string& uid, icaltimetype start,
                            icaltimetype end, const std::string& summary,
                            const std::string& description, std::int32_t sequence = 0,
                            std::optional<icaltimetype> stamp = std::nullopt) {
        if (!icaltime_is_valid_time(start) || !icaltime_is_valid_time(end)) {
            // libical writes a time it cannot hold as zeros.
            throw std::invalid_argument("an event of the calendar file is past the year 3000");
        }
        icalcomponent* event = icalcomponent_new_vevent();
        icalcomponent_add_property(event, icalproperty_new_uid(uid.c_str()));
        // The sequence is the match's revision: 0 as drawn, one more with
        // each change of the published calendar.
        icalcomponent_add_property(event, icalproperty_new_sequence(sequence));
        icalcomponent_add_property(event, icalproperty_new_dtstamp(stamp.value_or(stamp_)));
        icalcomponent_add_property(event, icalproperty_new_dtstart(start));
        icalcomponent_add_property(event, icalproperty_new_dtend(end));
        icalcomponent_add_property(event, icalproperty_new_summary(summary.c_str()));
        icalcomponent_add_property(event, icalproperty_new_description(description.c_str()));
        icalcomponent_add_component(calendar, event);
        return event;
    }

    const std::string& Name(std::int32_t team) const {
        return names_[static_cast<std::size_t>(team)];
    }

    const season::Season& season_;
    std::vector<std::string> names_;    // as iCalendar text
    const season::SeasonDates& dates_;
    icaltimetype stamp_;
    EventUids uids_;
    std::string name_;  // the championship's, as iCalendar text
    std::string description_;
    season::MatchTime usual_;  // the matchday's date and time
    icaltimetype start_{};
    icaltimetype end_{};
};

}  // namespace

const season::Fixture* MatchBeyondCalendarFile(const season::Season& season) {
    if (!season.dates) {
        return nullptr;
    }
    // A match moved, or saved on a day of its own, may end after the last
    // matchday's: each is looked at, the last matchday's first.
    for (auto matchday = season.matchdays.rbegin(); matchday != season.matchdays.rend(); ++matchday) {
        for (const season::Fixture& match : matchday->matches) {
            if (!icaltime_is_valid_time(EventSpan(*season.dates, *match.When()).second)) {
                return &match;
            }
        }
    }
    return nullptr;
}

bool CalendarFileHolds(const season::Season& season) {
    return MatchBeyondCalendarFile(season) == nullptr;
}

CalendarText IcsCalendar(const season::Season& season, const RunContext& context) {
    if (!season.dates) {
        throw std::invalid_argument("an iCalendar file needs the matchdays' dates");
    }
    if (!context.generated.isValid()) {
        throw std::invalid_argument("an iCalendar file needs the moment it is generated");
    }
    IcsWriter ics(season, *season.dates, context.generated);
    return {ics.Write(), season.Complete()};
}

}  // namespace sferandi::outputs
