#pragma once

// The driver's iCalendar file read back with libical's own parser.

#include <string>
#include <vector>

namespace sferandi::testing {

struct IcsEvent {
    std::string uid;
    std::string summary;
    std::string description;
    std::string start;  // "20270110" for a whole day, "20270110T140000Z" in UTC
    std::string end;
};

// The VEVENTs in file order. Fails the running GoogleTest test when the text
// does not parse, when the parser reports any error, or when it is not one
// VCALENDAR of version 2.0.
std::vector<IcsEvent> ReadIcs(const std::string& text);

}  // namespace sferandi::testing
