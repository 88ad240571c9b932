/*
 * Turns the options for clubs' grounds and home kick-offs into entries of a season, in two steps.
 * While the command line is read, each value is split and its text, day or time is read, but its
 * team stays as text in the command's venue request. Once the season's teams are known, the second
 * step turns each team text into an index and fills the season's lists. Every entry carries the
 * whole option value along, so that a team refused in the second step can still be reported with
 * what the user typed.
 */
#include "VenueOptions.h"

#include "DriverOptions.h"
#include "SeasonMessages.h"
#include "TeamReference.h"
#include "ValueText.h"

namespace sferandi::cli {

namespace {

std::string Described(std::string_view option, std::string_view value) {
    return std::string(option) + season::Quoted(value);
}

}  // namespace

// The value must be present, as it is dereferenced unchecked. "Inter=Campo A=B" gives the team
// "Inter" and the ground "Campo A=B".
std::optional<DriverInputError> AddGround(std::optional<std::string_view> value,
                                          DriverCommand& command) {
    // The ground may hold "=", a team name may not: "#K" names such a team.
    const std::size_t at = value->find('=');
    if (at == std::string_view::npos) {
        return UsageError(
            "L'opzione --campo vuole SQUADRA=TESTO. Per i nomi che contengono \"=\" usare #K, "
            "la K-esima squadra dell'elenco.");
    }
    // Trimmed as a name is; a fault is left for the season's checks to name.
    const std::string_view text = value->substr(at + 1);
    const season::TeamNameText cleaned = season::CleanGroundText(text);
    command.venues.grounds.push_back(
        {std::string(*value), std::string(value->substr(0, at)),
         cleaned.fault == season::TextFault::kNone ? cleaned.name : std::string(text)});
    return std::nullopt;
}

std::optional<DriverInputError> AddHomeKickOff(std::optional<std::string_view> value,
                                               DriverCommand& command) {
    // Searching from the end lets a team name hold both separators, since neither a day nor a time
    // needs one. In "A=B,C=sabato,15:30" the last "=" is at 5 and the last comma at 12: the team
    // is "A=B,C", the day "sabato", the time "15:30".
    const std::size_t at = value->rfind('=');
    const std::size_t comma = value->rfind(',');
    // A comma before the "=", as in "A,B=sabato", belongs to the name. Let through, it would make
    // the unsigned length of the day below wrap around.
    if (at == std::string_view::npos || comma == std::string_view::npos || comma < at) {
        return UsageError(
            "L'opzione --orario-casa vuole SQUADRA=GIORNO,HH:MM, per esempio "
            "\"Atalanta=sabato,15:30\".");
    }
    const std::string described = Described("--orario-casa", *value);
    const std::optional<season::HomeDay> day =
        season::ParseHomeDay(value->substr(at + 1, comma - at - 1));
    if (!day) {
        return UsageError("In " + described +
                          " il giorno deve essere un giorno della settimana, da lunedì a "
                          "domenica, o uno scarto dalla data della giornata da -3 a +3.");
    }
    const std::optional<QTime> time = season::ParseClockTime(value->substr(comma + 1));
    if (!time) {
        return UsageError("In " + described +
                          " l'ora non è valida. Scrivere l'ora nella forma HH:MM, da 00:00 a "
                          "23:59.");
    }
    command.venues.kickOffs.push_back(
        {std::string(*value), std::string(value->substr(0, at)), *day, *time});
    return std::nullopt;
}

std::optional<DriverInputError> ResolveVenues(const VenueRequest& request,
                                              season::SeasonSpec& asked) {
    std::optional<DriverInputError> error;
    if (!request.grounds.empty()) {
        // Cleared only when the option was given, so --campo alone leaves the season's home
        // kick-offs as they were. Two options for one team both add an entry; nothing is merged
        // here.
        asked.grounds.clear();
        for (const VenueRequest::Ground& ground : request.grounds) {
            const auto team = ResolveTeamReference(Described("--campo", ground.value),
                                                   ground.team, asked.teams, error);
            if (!team) {
                // The season keeps the entries added so far: on an error its lists may be only
                // partly filled.
                return error;
            }
            asked.grounds.push_back({*team, ground.text});
        }
    }
    if (!request.kickOffs.empty()) {
        asked.homeKickOffs.clear();
        for (const VenueRequest::KickOff& own : request.kickOffs) {
            const auto team = ResolveTeamReference(Described("--orario-casa", own.value),
                                                   own.team, asked.teams, error);
            if (!team) {
                return error;
            }
            asked.homeKickOffs.push_back({*team, own.day, own.time});
        }
    }
    return std::nullopt;
}

}  // namespace sferandi::cli
