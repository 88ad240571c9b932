/*
 * Maps fixture states to file words and back through one table, so that writing, reading and the
 * list of words cannot drift apart.
 */
#include "FixtureWords.h"

#include <array>
#include <utility>

namespace sferandi::season {

namespace {

constexpr std::array<std::pair<FixtureState, std::string_view>, 4> kStateWords = {{
    {FixtureState::kPlanned, "in-programma"},
    {FixtureState::kMoved, "spostata"},
    {FixtureState::kPostponed, "rinviata"},
    {FixtureState::kCancelled, "annullata"},
}};

}  // namespace

std::string_view FixtureStateWord(FixtureState state) {
    for (const auto& [known, word] : kStateWords) {
        if (known == state) return word;
    }
    // A value outside the table is written as the first entry, so kPlanned must stay first.
    return kStateWords.front().second;
}

std::optional<FixtureState> ParseFixtureState(std::string_view word) {
    for (const auto& [state, known] : kStateWords) {
        // The match is exact, case included: "Spostata" gives nothing.
        if (known == word) return state;
    }
    return std::nullopt;
}

std::string FixtureStateWords() {
    std::string words;
    for (const auto& [state, word] : kStateWords) {
        words += (words.empty() ? "" : ", ") + std::string(word);
    }
    return words;
}

}  // namespace sferandi::season
