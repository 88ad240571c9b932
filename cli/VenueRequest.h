#pragma once

// The clubs' grounds and home kick-offs as the command line gave them: the
// team is kept as text until the names are known.

#include <QTime>
#include <string>
#include <vector>

#include "HomeVenues.h"

namespace sferandi::cli {

struct VenueRequest {
    struct Ground {
        std::string value;  // as given, for the messages
        std::string team;   // a name or "#K"
        std::string text;
    };
    struct KickOff {
        std::string value;
        std::string team;
        season::HomeDay day;
        QTime time;
    };
    std::vector<Ground> grounds;     // every --campo, in order
    std::vector<KickOff> kickOffs;   // every --orario-casa, in order
};

}  // namespace sferandi::cli
