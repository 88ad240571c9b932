/*
 * Turns the dated season into iCalendar text through libical's component tree. IcsCalendar checks
 * that dates and a generation moment exist, then IcsWriter builds one calendar component and
 * serialises it. For each matchday, OpenMatchday sets the description, start and end that AddEvent
 * then reads for each match of that day, so it has to run first. The time stamp and the key of the
 * team names are computed once and shared by all events.
 */
#include "IcsCalendar.h"

#include <libical/ical.h>

#include <QCryptographicHash>
#include <memory>
#include <span>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "CalendarNames.h"

namespace sferandi::outputs {

namespace {

constexpr const char* kProductId = "-//Sferandi//sferandi-calendario//IT";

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

// The same names in the same order give the same key, run after run.
std::string TeamsKey(std::span<const std::string> names) {
    // Keeps 24 hexadecimal digits of the digest, that is 96 bits. Changing the hash, the separator
    // or the length changes every UID, and events imported earlier would no longer be replaced.
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const std::string& name : names) {
        hash.addData(QByteArrayView(name.data(), static_cast<qsizetype>(name.size())));
        // Names hold no line feed, so the joined text tells the names apart.
        hash.addData(QByteArrayView("\n", 1));
    }
    return hash.result().toHex().left(24).toStdString();
}

class IcsWriter {
public:
    // The key is taken from the names as given, before IcalText, so names that differ only in a
    // replaced character still give different keys.
    IcsWriter(const season::Season& season, const season::SeasonDates& dates,
              const QDateTime& generated)
        : dates_(dates), stamp_(Utc(generated)), teamsKey_(TeamsKey(season.teams)) {
        names_.reserve(season.teams.size());
        for (const std::string& name : season.teams) {
            names_.push_back(IcalText(name));
        }
    }

    std::string Write(std::span<const season::SeasonMatchday> matchdays) {
        const Component calendar(icalcomponent_new_vcalendar());
        icalcomponent_add_property(calendar.get(), icalproperty_new_version("2.0"));
        icalcomponent_add_property(calendar.get(), icalproperty_new_prodid(kProductId));
        icalcomponent_add_property(calendar.get(), icalproperty_new_calscale("GREGORIAN"));
        icalcomponent_add_property(calendar.get(), icalproperty_new_method(ICAL_METHOD_PUBLISH));
        // The matches already placed stay in the file; a failed matchday has
        // none.
        for (const season::SeasonMatchday& matchday : matchdays) {
            OpenMatchday(matchday.number, matchday.leg);
            for (const season::SeasonMatch& match : matchday.matches) {
                AddEvent(calendar.get(), matchday.number, match);
            }
        }
        const std::unique_ptr<char, BufferFree> text(icalcomponent_as_ical_string_r(calendar.get()));
        return std::string(text.get());
    }

private:
    // Matchday numbers start at 1 and the dates at index 0; at() throws if a matchday has no date.
    void OpenMatchday(std::int32_t day, Leg leg) {
        description_ = "Giornata " + std::to_string(day) + " (" + std::string(LegName(leg)) + ")";
        const QDate date = dates_.matchdays.at(static_cast<std::size_t>(day - 1));
        if (dates_.kickOff) {
            // The kick-off is local time in the season's zone. The duration is added to that
            // moment as elapsed seconds, in 64 bits: 105 minutes are 6300 seconds, even across a
            // clock change.
            const QDateTime start(date, *dates_.kickOff, dates_.zone);
            start_ = Utc(start);
            end_ = Utc(start.addSecs(std::int64_t{dates_.durationMinutes} * 60));
        } else {
            start_ = WholeDay(date);
            // DTEND is exclusive, so the next day makes an event of exactly one day.
            end_ = WholeDay(date.addDays(1));
        }
    }

    void AddEvent(icalcomponent* calendar, std::int32_t day, const season::SeasonMatch& match) {
        // The second match of matchday 3 gets the key followed by "-3-2@sferandi-calendario".
        // Teams and date stay out of the suffix, so moving a match to another date keeps its UID.
        const std::string uid = teamsKey_ + "-" + std::to_string(day) + "-" +
                                std::to_string(match.place) + "@sferandi-calendario";
        const std::string summary = Name(match.sides.home) + " - " + Name(match.sides.away);
        icalcomponent* event = icalcomponent_new_vevent();
        icalcomponent_add_property(event, icalproperty_new_uid(uid.c_str()));
        icalcomponent_add_property(event, icalproperty_new_dtstamp(stamp_));
        icalcomponent_add_property(event, icalproperty_new_dtstart(start_));
        icalcomponent_add_property(event, icalproperty_new_dtend(end_));
        icalcomponent_add_property(event, icalproperty_new_summary(summary.c_str()));
        icalcomponent_add_property(event, icalproperty_new_description(description_.c_str()));
        // The calendar takes ownership of the event here, so it must not be freed separately.
        icalcomponent_add_component(calendar, event);
    }

    const std::string& Name(std::int32_t team) const {
        return names_[static_cast<std::size_t>(team)];
    }

    std::vector<std::string> names_;  // as iCalendar text
    // A reference into the season, which has to outlive the writer.
    const season::SeasonDates& dates_;
    icaltimetype stamp_;
    std::string teamsKey_;
    std::string description_;
    icaltimetype start_{};
    icaltimetype end_{};
};

}  // namespace

CalendarText IcsCalendar(const season::Season& season, const RunContext& context) {
    if (!season.dates) {
        throw std::invalid_argument("an iCalendar file needs the matchdays' dates");
    }
    if (!context.generated.isValid()) {
        throw std::invalid_argument("an iCalendar file needs the moment it is generated");
    }
    IcsWriter ics(season, *season.dates, context.generated);
    return {ics.Write(season.matchdays), season.Complete()};
}

}  // namespace sferandi::outputs
