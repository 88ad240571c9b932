#pragma once

// The record of the public draw ("Verbale del sorteggio"): the
// championship, when it was written, the method, the seed and how anyone
// can repeat the draw with it, then every club with the number it drew.
// The same words in the text record and in the printed one.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "PrintedTexts.h"
#include "RunContext.h"
#include "Season.h"

namespace sferandi::outputs {

inline constexpr std::string_view kDrawRecordTitle = "Verbale del sorteggio";
inline constexpr std::string_view kDrawnNumbersTitle = "Numeri sorteggiati";

struct DrawRecord {
    std::vector<DetailRow> details;
    // Every club, in the order of the numbers drawn: "1. Bologna".
    std::vector<std::string> numbers;
};

// The record of a season whose numbers were drawn (Season::drawSeed set);
// `compiled` is the moment it is written, as the printed calendars show it.
DrawRecord DrawRecordOf(const season::Season& season, std::string_view compiled);

// The record as plain text, one line each, at the context's moment.
std::string DrawRecordText(const season::Season& season, const RunContext& context);

}  // namespace sferandi::outputs
