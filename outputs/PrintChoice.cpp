/*
 * Maps the names a user types to print sheets and papers by exact comparison, and gives nothing
 * for a name it does not know.
 */
#include "PrintChoice.h"

namespace sferandi::outputs {

std::optional<PrintSheet> ParsePrintSheet(std::string_view name) {
    if (name == "calendario") {
        return PrintSheet::kCalendar;
    }
    if (name == "squadre") {
        return PrintSheet::kClubs;
    }
    if (name == "manifesto") {
        return PrintSheet::kPoster;
    }
    return std::nullopt;
}

std::optional<Paper> ParsePaper(std::string_view name) {
    if (name == "A4" || name == "a4") {
        return Paper::kA4;
    }
    if (name == "A3" || name == "a3") {
        return Paper::kA3;
    }
    return std::nullopt;
}

// Whatever is not A3 is named A4; ParsePaper reads both names back.
std::string_view PaperName(Paper paper) { return paper == Paper::kA3 ? "A3" : "A4"; }

}  // namespace sferandi::outputs
