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
    const bool twoLegs = record.returnLeg != "nessuno";
    if (record.method != "classico" || twoLegs) {
        Line(text, record.method == "berger" ? "Metodo: Berger" : "Metodo: classico");
        Line(text, !twoLegs                          ? "Girone: sola andata"
                   : record.returnLeg == "speculare" ? "Girone: andata e ritorno (speculare)"
                                                     : "Girone: andata e ritorno (FIDE)");
    }
    const auto heading = [twoLegs](std::int32_t day, const std::string& leg) {
        return "Giornata: " + std::to_string(day) + (twoLegs ? " (" + leg + ")" : "");
    };
    for (const MatchdayRecord& matchday : record.calendar.matchdays) {
        Line(text, "");
        Line(text, kSeparator);
        Line(text, heading(matchday.day, matchday.leg));
        for (const MatchRecord& match : matchday.matches) {
            Line(text, match.first + " - " + match.second);
        }
        if (matchday.resting) {
            Line(text, "Riposa: " + *matchday.resting);
        }
        Line(text, kSeparator);
    }
    if (record.calendar.failedDay) {
        Line(text, "");
        Line(text, kSeparator);
        Line(text, heading(*record.calendar.failedDay, "andata"));
        Line(text, "");
        Line(text, kSeparator);
        Line(text, "ERRORE");
        Line(text, kSeparator);
    }
    return text;
}

}  // namespace sferandi::testing
