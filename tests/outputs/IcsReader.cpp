/*
 * Parses iCalendar text with libical and copies the events into plain strings, so that tests
 * compare text and never handle libical's types. ReadIcs owns the parsed tree for the length of
 * the call and copies what it needs before the tree is freed. Faults are reported through
 * GoogleTest, not thrown: text that does not parse gives an empty list, while after other faults
 * reading goes on and returns the events found.
 */
#include "IcsReader.h"

#include <gtest/gtest.h>
#include <libical/ical.h>

#include <cstdio>
#include <memory>

namespace sferandi::testing {

namespace {

// Lets unique_ptr free the tree with libical's own function. The events found in it belong to the
// tree and are not freed one by one.
struct ComponentFree {
    void operator()(icalcomponent* component) const { icalcomponent_free(component); }
};

// A whole day gives eight digits, as in 20270110, and a time gives 20270110T140000Z. The Z appears
// only for UTC, so a local time cannot pass for one in a comparison.
std::string TimeText(icaltimetype time) {
    char text[32];
    if (time.is_date != 0) {
        std::snprintf(text, sizeof text, "%04d%02d%02d", time.year, time.month, time.day);
    } else {
        std::snprintf(text, sizeof text, "%04d%02d%02dT%02d%02d%02d%s", time.year, time.month,
                      time.day, time.hour, time.minute, time.second,
                      icaltime_is_utc(time) != 0 ? "Z" : "");
    }
    return text;
}

// Building a std::string from a null pointer is undefined, so a missing property has to become an
// empty text first.
std::string TextOrEmpty(const char* text) { return text == nullptr ? std::string() : text; }

}  // namespace

std::vector<IcsEvent> ReadIcs(const std::string& text) {
    const std::unique_ptr<icalcomponent, ComponentFree> calendar(
        icalparser_parse_string(text.c_str()));
    std::vector<IcsEvent> events;
    if (calendar == nullptr) {
        ADD_FAILURE() << "libical could not parse the file";
        return events;
    }
    EXPECT_EQ(icalcomponent_isa(calendar.get()), ICAL_VCALENDAR_COMPONENT);
    // The parser reports each fault as an X-LIC-ERROR property.
    EXPECT_EQ(icalcomponent_count_errors(calendar.get()), 0) << text;
    const icalproperty* version =
        icalcomponent_get_first_property(calendar.get(), ICAL_VERSION_PROPERTY);
    EXPECT_EQ(version == nullptr ? std::string() : TextOrEmpty(icalproperty_get_version(version)),
              "2.0");
    // libical keeps the position of this walk inside the calendar component, so the body must not
    // start another walk over the same component.
    for (icalcomponent* event =
             icalcomponent_get_first_component(calendar.get(), ICAL_VEVENT_COMPONENT);
         event != nullptr;
         event = icalcomponent_get_next_component(calendar.get(), ICAL_VEVENT_COMPONENT)) {
        events.push_back({TextOrEmpty(icalcomponent_get_uid(event)),
                          TextOrEmpty(icalcomponent_get_summary(event)),
                          TextOrEmpty(icalcomponent_get_description(event)),
                          TimeText(icalcomponent_get_dtstart(event)),
                          TimeText(icalcomponent_get_dtend(event))});
    }
    return events;
}

}  // namespace sferandi::testing
