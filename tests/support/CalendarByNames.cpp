/*
 * Converts a calendar between team indices and names, keeping the order of matchdays and matches
 * and the failed day. Going to names, the indices are used as they come. Going to indices, a map
 * built from the names resolves each team, and unknown words or names end in an exception through
 * Fail. The JSON form first turns its header's words into a plan, then uses the general
 * conversion.
 */
#include "CalendarByNames.h"

#include <map>
#include <stdexcept>

#include "OutputWords.h"

namespace sferandi::testing {

namespace {

// Casts without a range check: a negative index would wrap to a huge one.
std::size_t At(std::int32_t i) { return static_cast<std::size_t>(i); }

[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error("calendar by names: " + what);
}

Method MethodOfWord(const std::string& word) {
    if (word == kClassicWord) {
        return Method::kClassic;
    }
    // Fail does not return, so the last line is reached for kBergerWord alone.
    if (word != kBergerWord) {
        Fail("no method named \"" + word + "\"");
    }
    return Method::kBerger;
}

ReturnLeg ReturnLegOfWord(const std::string& word) {
    if (word == kNoReturnLegWord) {
        return ReturnLeg::kNone;
    }
    if (word == kMirroredWord) {
        return ReturnLeg::kMirrored;
    }
    if (word != kFideWord) {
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
        // With nobody resting the name stays unset, and IndexedCalendar turns an unset name back
        // into kNoTeam.
        if (matchday.resting != kNoTeam) {
            record.resting = names[At(matchday.resting)];
        }
        named.matchdays.push_back(std::move(record));
    }
    named.failedDay = calendar.failedDay;
    return named;
}

RecordedCalendar IndexedCalendar(const CalendarRecord& calendar,
                                 std::span<const std::string> names, const CalendarPlan& plan) {
    std::map<std::string, std::int32_t, std::less<>> indexOf;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // emplace keeps the first entry and reports false for a name already there: with A, B, A
        // the third insertion fails and throws.
        if (!indexOf.emplace(names[i], static_cast<std::int32_t>(i)).second) {
            Fail("two teams named \"" + names[i] + "\"");
        }
    }
    const auto index = [&indexOf](const std::string& name) {
        const auto found = indexOf.find(name);
        if (found == indexOf.end()) {
            Fail("no team named \"" + name + "\"");
        }
        return found->second;
    };

    RecordedCalendar indexed;
    indexed.teamCount = static_cast<std::int32_t>(names.size());
    indexed.plan = plan;
    for (const MatchdayRecord& matchday : calendar.matchdays) {
        // Checked before the word is converted, since the conversion below takes anything but the
        // second leg's word as the first leg.
        if (matchday.leg != kFirstLegWord && matchday.leg != kSecondLegWord) {
            Fail("no leg named \"" + matchday.leg + "\"");
        }
        RecordedMatchday day{matchday.day,
                             matchday.leg == kSecondLegWord ? Leg::kSecond : Leg::kFirst,
                             {},
                             matchday.resting ? index(*matchday.resting) : kNoTeam};
        for (const MatchRecord& match : matchday.matches) {
            day.matches.push_back({index(match.first), index(match.second)});
        }
        indexed.matchdays.push_back(std::move(day));
    }
    indexed.failedDay = calendar.failedDay;
    return indexed;
}

RecordedCalendar IndexedCalendar(const JsonCalendarRecord& record) {
    // The match and matchday counts are passed on as the header states them, not counted from the
    // matchdays, so a header that disagrees with its calendar stays visible to whoever checks the
    // result.
    RecordedCalendar indexed =
        IndexedCalendar(record.calendar, record.names,
                        {MethodOfWord(record.method), ReturnLegOfWord(record.returnLeg),
                         record.matchCount, record.matchdayCount});
    // The header's count, so that the rules hold it to the names.
    indexed.teamCount = record.teamCount;
    return indexed;
}

}  // namespace sferandi::testing
