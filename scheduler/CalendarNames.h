#pragma once

// The Italian words for the calendar's methods and legs, as every output
// format writes them and as the driver's options take them.

#include <string_view>

#include "CalendarOptions.h"

namespace sferandi {

// "classico", "berger".
std::string_view MethodName(Method method);
// "nessuno", "speculare", "fide".
std::string_view ReturnLegName(ReturnLeg returnLeg);
// "andata", "ritorno".
std::string_view LegName(Leg leg);

}  // namespace sferandi
