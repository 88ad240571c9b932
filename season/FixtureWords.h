#pragma once

// The words the season file gives a fixture's state.

#include <optional>
#include <string>
#include <string_view>

#include "Fixture.h"

namespace sferandi::season {

std::string_view FixtureStateWord(FixtureState state);
std::optional<FixtureState> ParseFixtureState(std::string_view word);
// "in-programma, spostata, rinviata, annullata".
std::string FixtureStateWords();

}  // namespace sferandi::season
