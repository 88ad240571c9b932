#pragma once

// A calendar as the tests read it back from one of the driver's outputs:
// team names only, in the order the output gives them, so that outputs of
// different formats can be compared with one another.

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "OutputWords.h"

namespace sferandi::testing {

struct MatchRecord {
    std::string first;   // the home team
    std::string second;  // the away team
    friend bool operator==(const MatchRecord&, const MatchRecord&) = default;
};

struct MatchdayRecord {
    std::int32_t day = 0;
    std::string leg{kFirstLegWord};    // or kSecondLegWord
    std::vector<MatchRecord> matches;  // in selection order
    std::optional<std::string> resting;
    friend bool operator==(const MatchdayRecord&, const MatchdayRecord&) = default;
};

struct CalendarRecord {
    std::vector<MatchdayRecord> matchdays;  // the completed ones
    std::optional<std::int32_t> failedDay;  // set when the run ended in ERRORE
    friend bool operator==(const CalendarRecord&, const CalendarRecord&) = default;
};

// For readable failures in GoogleTest.
inline std::ostream& operator<<(std::ostream& os, const CalendarRecord& calendar) {
    for (const MatchdayRecord& matchday : calendar.matchdays) {
        os << "\n  " << matchday.day << ' ' << matchday.leg << ':';
        for (const MatchRecord& match : matchday.matches) {
            os << " [" << match.first << "|" << match.second << "]";
        }
        if (matchday.resting) {
            os << " riposa [" << *matchday.resting << "]";
        }
    }
    if (calendar.failedDay) {
        os << "\n  " << *calendar.failedDay << ": ERRORE";
    }
    return os;
}

}  // namespace sferandi::testing
