/*
 * Rebuilds the text report of a calendar from a record of its fields: a header with the counts, a
 * block for each matchday and, when the record holds a failed day, a closing error block. The
 * whole text grows in one string that Line extends. Counts are copied from the record and not
 * worked out again from its matches, so a wrong count there shows up in the text.
 */
#include "ReportFromRecord.h"

namespace sferandi::testing {

namespace {

const std::string kSeparator(35, '=');

void Line(std::string& text, const std::string& line) {
    text += line;
    text += '\n';
}

}  // namespace

std::string ReportFromRecord(const JsonCalendarRecord& record) {
    std::string text;
    Line(text, kSeparator);
    Line(text, record.stamp);
    Line(text, kSeparator);
    Line(text, "");
    Line(text, "Numero squadre: " + std::to_string(record.teamCount));
    Line(text, "Numero totale partite: " + std::to_string(record.matchCount));
    Line(text, "Numero giornate: " + std::to_string(record.matchdayCount));
    Line(text, "Numero partite per giornata: " + std::to_string(record.matchesPerMatchday));
    for (const MatchdayRecord& matchday : record.calendar.matchdays) {
        Line(text, "");
        Line(text, kSeparator);
        Line(text, "Giornata: " + std::to_string(matchday.day));
        for (const MatchRecord& match : matchday.matches) {
            Line(text, match.first + " - " + match.second);
        }
        // A matchday without a resting team gets no "Riposa" line at all.
        if (matchday.resting) {
            Line(text, "Riposa: " + *matchday.resting);
        }
        Line(text, kSeparator);
    }
    // The failed day has a heading but no matches, and it comes after the completed matchdays.
    if (record.calendar.failedDay) {
        Line(text, "");
        Line(text, kSeparator);
        Line(text, "Giornata: " + std::to_string(*record.calendar.failedDay));
        Line(text, "");
        Line(text, kSeparator);
        Line(text, "ERRORE");
        Line(text, kSeparator);
    }
    return text;
}

}  // namespace sferandi::testing
