#pragma once

// The Italian words for the calendar's methods and legs, as every output
// format writes them and as the driver's options take them, and as titles.

#include <string_view>

#include "CalendarOptions.h"

namespace sferandi {

// "classico", "berger".
std::string_view MethodName(Method method);
// "nessuno", "speculare", "fide".
std::string_view ReturnLegName(ReturnLeg returnLeg);
// "andata", "ritorno".
std::string_view LegName(Leg leg);

// The same as readers see them in the report's header: "classico",
// "Berger"; "sola andata", "andata e ritorno (speculare)", "andata e
// ritorno (FIDE)".
std::string_view MethodTitle(Method method);
std::string_view ReturnLegTitle(ReturnLeg returnLeg);

}  // namespace sferandi
