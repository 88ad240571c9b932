#pragma once

// The Italian texts of the printable calendar, the same in the PDF and in
// the HTML page: the title, the championship's details, each matchday's
// heading and date, and the cells of the grid of teams by matchday.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Season.h"

namespace sferandi::outputs {

inline constexpr std::string_view kPrintTitle = "Calendario del campionato";
inline constexpr std::string_view kTeamsTitle = "Squadre";
inline constexpr std::string_view kMatchdaysTitle = "Giornate";
inline constexpr std::string_view kGridTitle = "Tabella per squadra";
inline constexpr std::string_view kGridTeamHeading = "Squadra";
inline constexpr std::string_view kGridLegend =
    "In ogni casella il numero della squadra avversaria, preceduto da C se si "
    "gioca in casa e da T se si gioca in trasferta; R: la squadra riposa.";
inline constexpr std::string_view kFailedMatchday = "ERRORE";
inline constexpr std::string_view kMatchSeparator = " - ";
// The columns of one club's matchdays.
inline constexpr std::string_view kMatchdayColumn = "Giornata";
inline constexpr std::string_view kDateColumn = "Data";
inline constexpr std::string_view kTimeColumn = "Ora";
inline constexpr std::string_view kMatchColumn = "Partita";
inline constexpr std::string_view kVenueColumn = "Casa/Trasferta";
inline constexpr std::string_view kOpponentColumn = "Avversario";
inline constexpr std::string_view kGroundColumn = "Campo";
inline constexpr std::string_view kHome = "Casa";
inline constexpr std::string_view kAway = "Trasferta";
inline constexpr std::string_view kRest = "Riposo";
// The same in a grid's cell, in print and in the window's preview.
inline constexpr std::string_view kHomeLetter = "C";
inline constexpr std::string_view kAwayLetter = "T";
inline constexpr std::string_view kRestLetter = "R";

// The calendar's title: the championship's name, or kPrintTitle when it
// has none.
std::string_view PrintTitle(const season::Season& season);

// One line of the championship's details: "Metodo", "Berger".
struct DetailRow {
    std::string label;
    std::string value;
};

// Teams, the one team shown, method, legs, matchdays, the dates' span and
// kick-off when there are dates, and when the calendar was compiled
// ("16 dicembre 2026, 00:28"). A calendar that ends in ERRORE counts the
// matchdays it has out of those planned, and its dates span those
// matchdays only.
// With `club`, the home kick-offs are that club's own only ("Orario di
// casa"), and none when it has none.
std::vector<DetailRow> ChampionshipDetails(const season::Season& season, std::string_view compiled,
                                           std::optional<std::int32_t> club = std::nullopt);

// The details on one line, "Squadre: 20 · Metodo: Berger · ...", without
// the one team shown: the opening of a poster and of a club's sheet.
// On a club's sheet (`club`), its own home kick-off only.
std::string DetailsLine(const season::Season& season, std::string_view compiled,
                        std::optional<std::int32_t> club = std::nullopt);

// "Calendario incompleto: 3 giornate su 19" for a calendar that ends in
// ERRORE, shown under the title; nothing for a complete one.
std::optional<std::string> IncompleteNotice(const season::Season& season);

// "Girone di andata", "Girone di ritorno": a leg's band in one club's list.
std::string LegTitle(Leg leg);

// "Giornata 3", or "Giornata 3 (ritorno)" in a two-leg calendar.
std::string MatchdayHeading(std::int32_t number, Leg leg, bool twoLegs);

// "domenica 10 gennaio 2027, ore 15:00", or nothing without dates.
std::optional<std::string> MatchdayWhen(const season::Season& season, std::int32_t number);

// "dom 10/01/2027, 15:00", or nothing without dates: beside a matchday's
// heading on the poster.
std::optional<std::string> MatchdayShortWhen(const season::Season& season, std::int32_t number);

// "10/01" under the matchday's number in the grid, or nothing.
std::optional<std::string> MatchdayShortDate(const season::Season& season, std::int32_t number);

// "Riposa: " before the resting team's name.
inline constexpr std::string_view kRestingLabel = "Riposa: ";

// "1. Atalanta": a team with its number (Season::NumberOf), as the list
// of teams and the grid show it.
std::string NumberedTeam(const season::Season& season, std::int32_t team);

// "C 5", "T 12" or "R": the opponent by its number.
std::string FixtureCell(const season::Season& season, const season::TeamFixture& fixture);

}  // namespace sferandi::outputs
