/*
 * Turns the lines of a calendar fixture into a map from team count to matchdays. ParseCalendars
 * skips blank and comment lines, lets a "teams" line choose the calendar being filled, and hands
 * other lines to ParseMatchday. Whatever either of them cannot read ends in Malformed, which
 * throws with the line's number and text.
 */
#include "ExpectedCalendars.h"

#include <sstream>
#include <stdexcept>

namespace sferandi::testing {

namespace {

[[noreturn]] void Malformed(std::size_t lineNumber, const std::string& line) {
    throw std::runtime_error("calendar fixture line " + std::to_string(lineNumber) +
                             " is malformed: \"" + line + "\"");
}

// "0-1, 2-3 | rests 4" -> the matches and the resting team.
bool ParseMatchday(const std::string& line, ExpectedMatchday& matchday) {
    std::istringstream in(line);
    for (;;) {
        Pairing pairing{};
        char hyphen = 0;
        // A trailing comma, as in "0-1,", comes back here with nothing to read and is refused.
        if (!(in >> pairing.first >> hyphen >> pairing.second) || hyphen != '-') {
            return false;
        }
        matchday.matches.push_back(pairing);
        char separator = 0;
        if (!(in >> separator)) {
            return true;
        }
        if (separator == '|') {
            std::string word;
            // The word must be compared before the last extraction reuses it; that extraction has
            // to fail, so text after the resting team is refused.
            return in >> word >> matchday.restingTeam && word == "rests" &&
                   !(in >> word);
        }
        if (separator != ',') {
            return false;
        }
    }
}

}  // namespace

std::map<std::int32_t, ExpectedCalendar> ParseCalendars(const std::vector<std::string>& lines) {
    std::map<std::int32_t, ExpectedCalendar> calendars;
    ExpectedCalendar* current = nullptr;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (line.empty() || line.front() == '#') {
            continue;
        }
        std::istringstream in(line);
        std::string word;
        std::int32_t teams = 0;
        if (line.starts_with("teams")) {
            // A second calendar for the same team count is refused too, since emplace reports the
            // existing key.
            if (!(in >> word >> teams) || !calendars.emplace(teams, ExpectedCalendar{}).second) {
                Malformed(i + 1, line);
            }
            // The pointer survives later insertions because std::map does not move its elements.
            current = &calendars[teams];
            continue;
        }
        ExpectedMatchday matchday;
        if (current == nullptr || !ParseMatchday(line, matchday)) {
            Malformed(i + 1, line);
        }
        current->push_back(matchday);
    }
    return calendars;
}

}  // namespace sferandi::testing
