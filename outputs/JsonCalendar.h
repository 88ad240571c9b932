#pragma once

// The season as one JSON object, for programs.

#include <cstdint>

#include "CalendarText.h"
#include "RunContext.h"
#include "Season.h"

namespace sferandi::outputs {

// The layout's version: 1 named the sides "squadra_1"/"squadra_2"; 2 names
// them home and away and adds the method, the legs and the summary.
inline constexpr std::int32_t kJsonFormatVersion = 2;

// UTF-8 JSON text ending in a line feed:
//     {"versione_formato": 2, "generato": the context's stamp,
//      "metodo": "classico" or "berger",
//      "ritorno": "nessuno", "speculare" or "fide",
//      "numero_squadre", "numero_partite", "numero_giornate",
//      "partite_per_giornata": the four counts, over every leg,
//      "squadre": the names in team-index order,
//      "giornate": [{"giornata": number, "girone": "andata" or "ritorno",
//                    "partite": [{"casa": team, "trasferta": team}, ...],
//                    "riposa": team or null}, ...],
//      "completo": false when the run ended in the failure outcome,
//      "giornata_fallita": the failed matchday's number, or null,
//      "riepilogo": [{"squadra": team, "casa", "trasferta", "riposi",
//                     "break", "serie_massima": counts}, ...]}
// where a team is {"indice": team index, "nome": name}. "giornate" holds
// the completed matchdays, matches in the report's order; "riepilogo" one
// entry per team, counted on those matchdays.
//
// Keys that only some runs have, all in the same version of the layout:
// with dates, each matchday has "data" ("2027-01-10") after "girone" and,
// with a kick-off time, "ora" ("15:30") after it, the time in the zone that
// "fuso" ("Europe/Rome"), after "ritorno", names. Narrowed to one team,
// "squadra" after "squadre" is that team, "partite" holds only its
// matches, "riposa" is null unless it rests, and "riepilogo" holds only
// its entry; the counts stay the championship's. The summary is always
// there, whatever the context's teamSummary says.
CalendarText JsonCalendar(const season::Season& season, const RunContext& context);

}  // namespace sferandi::outputs
