#pragma once

// The calendar as one JSON object, for programs.

#include <span>
#include <string>
#include <string_view>

#include "CalendarText.h"

namespace sferandi::cli {

// UTF-8 JSON text ending in a line feed:
//     {"generato": stamp, "numero_squadre", "numero_partite",
//      "numero_giornate", "partite_per_giornata": the four counts,
//      "squadre": the names in team-index order,
//      "giornate": [{"giornata": number,
//                    "partite": [{"squadra_1": team, "squadra_2": team}, ...],
//                    "riposa": team or null}, ...],
//      "completo": false when the run ended in the failure outcome,
//      "giornata_fallita": the failed matchday's number, or null}
// where a team is {"indice": team index, "nome": name}. "giornate" holds
// the completed matchdays, matches in selection order. Throws
// TeamCountError unless there are 2 to 40 names.
CalendarText JsonCalendar(std::span<const std::string> names, std::string_view stamp);

}  // namespace sferandi::cli
