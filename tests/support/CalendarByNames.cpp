#include "CalendarByNames.h"

#include <map>
#include <stdexcept>
#include <string_view>

namespace sferandi::testing {

namespace {

constexpr std::string_view kFirstLegWord = "andata";
constexpr std::string_view kSecondLegWord = "ritorno";

std::size_t At(std::int32_t i) { return static_cast<std::size_t>(i); }

[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error("calendar by names: " + what);
}

Method MethodOfWord(const std::string& word) {
    if (word == "classico") {
        return Method::kClassic;
    }
    if (word != "berger") {
        Fail("no method named \"" + word + "\"");
    }
    return Method::kBerger;
}

ReturnLeg ReturnLegOfWord(const std::string& word) {
    if (word == "nessuno") {
        return ReturnLeg::kNone;
    }
    if (word == "speculare") {
        return ReturnLeg::kMirrored;
    }
    if (word != "fide") {
        Fail("no return leg named \"" + word + "\"");
    }
    return ReturnLeg::kFide;
}

}  // namespace

CalendarRecord NamedCalendar(const RecordedCalendar& calendar, std::span<const std::string> names) {
    CalendarRecord named;
    for (const RecordedMatchday& matchday : calendar.matchdays) {
        MatchdayRecord record;
        record.day = matchday.day;
        record.leg = matchday.leg == Leg::kSecond ? kSecondLegWord : kFirstLegWord;
        for (const MatchSides& match : matchday.matches) {
            record.matches.push_back({names[At(match.home)], names[At(match.away)]});
        }
        if (matchday.resting != kNoTeam) {
            record.resting = names[At(matchday.resting)];
        }
        named.matchdays.push_back(std::move(record));
    }
    named.failedDay = calendar.failedDay;
    return named;
}

RecordedCalendar IndexedCalendar(const JsonCalendarRecord& record) {
    std::map<std::string, std::int32_t> indexOf;
    for (std::size_t i = 0; i < record.names.size(); ++i) {
        if (!indexOf.emplace(record.names[i], static_cast<std::int32_t>(i)).second) {
            Fail("two teams named \"" + record.names[i] + "\"");
        }
    }
    const auto index = [&indexOf](const std::string& name) {
        const auto found = indexOf.find(name);
        if (found == indexOf.end()) {
            Fail("no team named \"" + name + "\"");
        }
        return found->second;
    };

    RecordedCalendar calendar;
    calendar.teamCount = record.teamCount;
    calendar.plan = {MethodOfWord(record.method), ReturnLegOfWord(record.returnLeg),
                     record.matchCount, record.matchdayCount};
    for (const MatchdayRecord& matchday : record.calendar.matchdays) {
        if (matchday.leg != kFirstLegWord && matchday.leg != kSecondLegWord) {
            Fail("no leg named \"" + matchday.leg + "\"");
        }
        RecordedMatchday indexed{matchday.day,
                                 matchday.leg == kSecondLegWord ? Leg::kSecond : Leg::kFirst,
                                 {},
                                 matchday.resting ? index(*matchday.resting) : kNoTeam};
        for (const MatchRecord& match : matchday.matches) {
            indexed.matches.push_back({index(match.first), index(match.second)});
        }
        calendar.matchdays.push_back(std::move(indexed));
    }
    calendar.failedDay = record.calendar.failedDay;
    return calendar;
}

}  // namespace sferandi::testing
