/*
 * Maps the calendar's enums to fixed Italian words and titles. The views point at string literals,
 * so callers may keep them.
 */
#include "CalendarNames.h"

namespace sferandi {

std::string_view MethodName(Method method) {
    return method == Method::kBerger ? "berger" : "classico";
}

std::string_view ReturnLegName(ReturnLeg returnLeg) {
    switch (returnLeg) {
        case ReturnLeg::kMirrored:
            return "speculare";
        case ReturnLeg::kFide:
            return "fide";
        case ReturnLeg::kNone:
            // Falls to the return after the switch, which also answers for a value outside the
            // enum. Without a default label, compilers can warn when a new enumerator is not
            // handled.
            break;
    }
    return "nessuno";
}

std::string_view LegName(Leg leg) { return leg == Leg::kSecond ? "ritorno" : "andata"; }

std::string_view MethodTitle(Method method) {
    return method == Method::kBerger ? "Berger" : "classico";
}

std::string_view ReturnLegTitle(ReturnLeg returnLeg) {
    switch (returnLeg) {
        case ReturnLeg::kMirrored:
            return "andata e ritorno (speculare)";
        case ReturnLeg::kFide:
            return "andata e ritorno (FIDE)";
        case ReturnLeg::kNone:
            break;
    }
    return "sola andata";
}

}  // namespace sferandi
