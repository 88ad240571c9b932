/*
 * Rebuilds the text report line by line from a record read out of the JSON, in the order header,
 * matchday blocks, failure block. Counts and words come from the record and are not recomputed, so
 * an error in the JSON shows up as a difference in the text. The record's per-team summary is not
 * written.
 */
#include "ReportFromRecord.h"

#include "OutputWords.h"

namespace sferandi::testing {

namespace {

void Line(std::string& text, std::string_view line) {
    text += line;
    text += '\n';
}

}  // namespace

std::string ReportFromRecord(const JsonCalendarRecord& record, std::string_view stamp) {
    std::string text;
    Line(text, kReportSeparator);
    Line(text, stamp);
    Line(text, kReportSeparator);
    Line(text, "");
    if (!record.championship.empty()) {
        Line(text, "Campionato: " + record.championship);
    }
    Line(text, "Numero squadre: " + std::to_string(record.teamCount));
    Line(text, "Numero totale partite: " + std::to_string(record.matchCount));
    Line(text, "Numero giornate: " + std::to_string(record.matchdayCount));
    Line(text, "Numero partite per giornata: " + std::to_string(record.matchesPerMatchday));
    // Any word but the one for no return leg counts as two legs, which also adds the leg to the
    // matchday headings.
    const bool twoLegs = record.returnLeg != kNoReturnLegWord;
    // The method and leg lines appear together or not at all: a classic single-leg calendar has
    // neither, while a single-leg Berger one has both.
    if (record.method != kClassicWord || twoLegs) {
        Line(text, record.method == kBergerWord ? "Metodo: Berger" : "Metodo: classico");
        Line(text, !twoLegs                              ? "Girone: sola andata"
                   : record.returnLeg == kMirroredWord ? "Girone: andata e ritorno (speculare)"
                                                         : "Girone: andata e ritorno (FIDE)");
    }
    // Day 12 of the second leg gives "Giornata: 12 (ritorno)" over two legs and "Giornata: 12"
    // over one.
    const auto heading = [twoLegs](std::int32_t day, const std::string& leg) {
        return std::string(kMatchdayLabel) + std::to_string(day) + (twoLegs ? " (" + leg + ")" : "");
    };
    for (const MatchdayRecord& matchday : record.calendar.matchdays) {
        Line(text, "");
        Line(text, kReportSeparator);
        Line(text, heading(matchday.day, matchday.leg));
        for (const MatchRecord& match : matchday.matches) {
            Line(text, match.first + std::string(kMatchJoin) + match.second);
        }
        // An empty optional means nobody rests, and the line is then left out.
        if (matchday.resting) {
            Line(text, std::string(kRestingLabel) + *matchday.resting);
        }
        Line(text, kReportSeparator);
    }
    if (record.calendar.failedDay) {
        Line(text, "");
        Line(text, kReportSeparator);
        // The record keeps only the number of the failed day, not its leg, so the first-leg word
        // is supplied here.
        Line(text, heading(*record.calendar.failedDay, std::string(kFirstLegWord)));
        Line(text, "");
        Line(text, kReportSeparator);
        Line(text, kFailureLine);
        Line(text, kReportSeparator);
    }
    return text;
}

}  // namespace sferandi::testing
