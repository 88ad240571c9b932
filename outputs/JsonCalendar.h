#pragma once

// The season as one JSON object, for programs.

#include <cstdint>

#include "CalendarText.h"
#include "RunContext.h"
#include "Season.h"

namespace sferandi::outputs {

// The layout's version: 1 named the sides "squadra_1"/"squadra_2"; 2 names
// them home and away and adds the method, the legs and the summary; 3 writes
// "generato" in ISO 8601, gives each match its start, the team shown its own
// counts, and leaves out a key that has no value instead of writing null.
inline constexpr std::int32_t kJsonFormatVersion = 3;

// UTF-8 JSON text ending in a line feed:
//     {"versione_formato": 3,
//      "generato": the context's moment, "2026-12-16T00:28:59+01:00",
//      "metodo": "classico" or "berger",
//      "ritorno": "nessuno", "speculare" or "fide",
//      "numero_squadre", "numero_partite", "numero_giornate",
//      "partite_per_giornata": the championship's four counts, over every leg,
//      "squadre": the names in team-index order,
//      "giornate": [{"giornata": number, "girone": "andata" or "ritorno",
//                    "partite": [{"casa": team, "trasferta": team}, ...],
//                    "riposa": team}, ...],
//      "completo": false when the run ended in the failure outcome,
//      "giornata_fallita": the failed matchday's number,
//      "riepilogo": [{"squadra": team, "casa", "trasferta", "riposi",
//                     "break", "serie_massima": counts}, ...]}
// where a team is {"indice": team index, "nome": name}. "giornate" holds
// the completed matchdays, matches in the report's order; "riepilogo" one
// entry per team, counted on those matchdays.
//
// A key without a value is left out, never null: "riposa" when nobody
// rests, "giornata_fallita" when the run completed, "generato" for a
// context without a valid moment. Keys that only some runs have, all in
// the same version of the layout: the championship's name, "nome", after
// "generato"; with dates, each matchday has "data" ("2027-01-10") after
// "girone" and, with a kick-off time, "ora" ("15:30") after it, the time in
// the zone that "fuso" ("Europe/Rome"), after "ritorno", names; each match
// then has "inizio" after "trasferta": "2027-01-10T15:00:00+01:00" with a
// kick-off time (the zone's offset on that day), "2027-01-10" without.
// Narrowed to one team, "squadra" after "squadre" is that team with its
// own "numero_partite", "numero_riposi" and "numero_giornate" over every
// leg, "partite" holds only its matches, "riposa" is there only when it
// rests, and "riepilogo" holds only its entry; the counts at the top stay
// the championship's. The summary is always there, whatever the context's
// teamSummary says.
CalendarText JsonCalendar(const season::Season& season, const RunContext& context);

}  // namespace sferandi::outputs
