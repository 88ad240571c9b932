#pragma once

// Small seasons to start the tables from.

#include <string>
#include <vector>

#include "AskedSeason.h"

namespace sferandi::testing {

inline std::vector<std::string> TeamsNamed(int count) {
    std::vector<std::string> teams;
    for (int i = 1; i <= count; ++i) {
        teams.push_back("Squadra " + std::to_string(i));
    }
    return teams;
}

// `count` teams by the Berger tables, first leg only, no dates.
inline season::SeasonSpec BergerSeason(int count) {
    season::SeasonSpec asked;
    asked.teams = TeamsNamed(count);
    asked.method = Method::kBerger;
    return asked;
}

}  // namespace sferandi::testing
