/*
 * Turns a season into the Italian wording of its printed calendar: title, championship details,
 * matchday headings, dates and the short cells of the grid. The details are built once as label
 * and value rows, which DetailsLine then joins into a single line, so a change to a row or its
 * label shows in both forms. Text about dates starts from season.DateOf, and a null date leaves
 * that text out; season.dates is dereferenced only after a date was found, so DateOf must give one
 * only when season.dates is set. Nothing here keeps state between calls.
 */
#include "PrintedTexts.h"

#include "CalendarNames.h"
#include "DateText.h"

namespace sferandi::outputs {

namespace {

// "Atalanta: sabato, ore 15:30; Bologna: il giorno dopo, ore 10:30 (Europe/Rome)",
// or for one club "sabato, ore 15:30 (Europe/Rome)"; empty when none has one.
std::string HomeKickOffsText(const season::Season& season, std::optional<std::int32_t> club) {
    // The position in homeKickOffs is the team's index in season.teams, so both must keep the same
    // order. With a club given, at most one entry passes the filter, and its name is left out.
    std::string text;
    for (std::size_t team = 0; team < season.dates->homeKickOffs.size(); ++team) {
        const auto& own = season.dates->homeKickOffs[team];
        if (!own || (club && static_cast<std::size_t>(*club) != team)) {
            continue;
        }
        text += (text.empty() ? "" : "; ") + (club ? std::string() : season.teams[team] + ": ") +
                season::HomeDayWords(own->day) + ", ore " + ClockTime(own->time);
    }
    // The time zone is added once, after the last entry; empty text stays empty so that the caller
    // can drop the whole row.
    return text.empty() ? text : text + " (" + season.dates->zone.id().toStdString() + ")";
}

}  // namespace

std::string_view PrintTitle(const season::Season& season) {
    // The view may point into season.name, so it must not outlive the season or a change to that
    // name.
    return season.name.empty() ? kPrintTitle : std::string_view(season.name);
}

std::vector<DetailRow> ChampionshipDetails(const season::Season& season,
                                           std::string_view compiled,
                                           std::optional<std::int32_t> club) {
    std::vector<DetailRow> rows;
    rows.push_back({"Squadre", std::to_string(season.TeamCount())});
    if (season.onlyTeam) {
        rows.push_back({"Squadra", season.Name(*season.onlyTeam)});
    }
    rows.push_back({"Metodo", std::string(MethodTitle(season.plan.method))});
    rows.push_back({"Girone", std::string(ReturnLegTitle(season.plan.returnLeg))});
    const std::string planned = std::to_string(season.plan.matchdayCount);
    // The parentheses keep the matches per matchday on both forms: "38, 10 partite per giornata"
    // when complete, "12 su 38, 10 partite per giornata" when only 12 of 38 are written.
    rows.push_back({"Giornate", (season.Complete() ? planned
                                                   : std::to_string(season.matchdays.size()) +
                                                         " su " + planned) +
                                    ", " + std::to_string(season.matchesPerMatchday) +
                                    (season.matchesPerMatchday == 1 ? " partita" : " partite") +
                                    " per giornata"});
    // The span of the matchdays written: an incomplete calendar promises
    // no date past its last matchday.
    const QDate* first = season.matchdays.empty() ? nullptr
                                                   : season.DateOf(season.matchdays.front().number);
    const QDate* last = season.matchdays.empty() ? nullptr
                                                  : season.DateOf(season.matchdays.back().number);
    if (first != nullptr && last != nullptr) {
        const season::SeasonDates& dates = *season.dates;
        rows.push_back({"Date", "da " + ItalianDate(*first) + " a " + ItalianDate(*last)});
        if (dates.kickOff) {
            rows.push_back({"Calcio d'inizio", "ore " + ClockTime(*dates.kickOff) + " (" +
                                                   dates.zone.id().toStdString() + ")"});
        }
        // Tested on the finished text, since other teams may have a home time while the chosen
        // club has none.
        if (const std::string own = dates.homeKickOffs.empty()
                                        ? std::string()
                                        : HomeKickOffsText(season, club);
            !own.empty()) {
            rows.push_back({club ? "Orario di casa" : "Orari di casa", own});
        }
    }
    rows.push_back({"Compilato", std::string(compiled)});
    return rows;
}

std::string DetailsLine(const season::Season& season, std::string_view compiled,
                        std::optional<std::int32_t> club) {
    std::string line;
    for (const DetailRow& row : ChampionshipDetails(season, compiled, club)) {
        // The match is on the exact label, so "Squadre", the number of teams, stays; renaming the
        // label in ChampionshipDetails would bring the club's row back here.
        if (row.label == "Squadra") {
            continue;
        }
        // The two escapes are the UTF-8 bytes of a middle dot. The space after them also ends the
        // second escape, which would otherwise take in a following hex digit.
        line += (line.empty() ? "" : " \xC2\xB7 ") + row.label + ": " + row.value;
    }
    return line;
}

std::optional<std::string> IncompleteNotice(const season::Season& season) {
    if (season.Complete()) {
        return std::nullopt;
    }
    const std::size_t written = season.matchdays.size();
    // Only one written matchday takes the singular: "1 giornata su 38", but "0 giornate su 38".
    return "Calendario incompleto: " + std::to_string(written) +
           (written == 1 ? " giornata su " : " giornate su ") +
           std::to_string(season.plan.matchdayCount);
}

std::string LegTitle(Leg leg) { return "Girone di " + std::string(LegName(leg)); }

std::string MatchdayHeading(std::int32_t number, Leg leg, bool twoLegs) {
    std::string heading = "Giornata " + std::to_string(number);
    if (twoLegs) {
        heading += " (" + std::string(LegName(leg)) + ")";
    }
    return heading;
}

std::optional<std::string> MatchdayWhen(const season::Season& season, std::int32_t number) {
    const QDate* date = season.DateOf(number);
    if (date == nullptr) {
        return std::nullopt;
    }
    return MatchdayDateLine(*date, season.dates->kickOff);
}

std::optional<std::string> MatchdayShortWhen(const season::Season& season, std::int32_t number) {
    const QDate* date = season.DateOf(number);
    if (date == nullptr) {
        return std::nullopt;
    }
    const auto& kickOff = season.dates->kickOff;
    // Without a common kick-off the date stands alone, with no trailing comma.
    return ItalianMediumDate(*date) + (kickOff ? ", " + ClockTime(*kickOff) : std::string());
}

std::optional<std::string> MatchdayShortDate(const season::Season& season, std::int32_t number) {
    const QDate* date = season.DateOf(number);
    if (date == nullptr) {
        return std::nullopt;
    }
    return ItalianShortDate(*date);
}

std::string NumberedTeam(const season::Season& season, std::int32_t team) {
    return std::to_string(season.NumberOf(team)) + ". " + season.Name(team);
}

std::string FixtureCell(const season::Season& season, const season::TeamFixture& fixture) {
    // Tested before the opponent is used, because kNoTeam marks a rest and has no team number to
    // look up.
    if (fixture.opponent == kNoTeam) {
        return std::string(kRestLetter);
    }
    // The number comes from NumberOf, as in NumberedTeam, so a cell ending in 7 points to the team
    // listed as "7. ".
    return std::string(fixture.home ? kHomeLetter : kAwayLetter) + " " +
           std::to_string(season.NumberOf(fixture.opponent));
}

}  // namespace sferandi::outputs
