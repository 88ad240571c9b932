#pragma once

// What the printed calendar prints, for the front ends that offer a choice:
// the whole calendar, one sheet per club, or one poster for the
// noticeboard, and the poster's paper.

#include <optional>
#include <string_view>

namespace sferandi::outputs {

enum class PrintSheet {
    kCalendar,  // the calendar on A4 pages: details, matchdays, grid
    kClubs,     // one A4 page per club with its matches and rests
    kPoster,    // the whole calendar on one landscape sheet
    kDrawRecord,  // the record of the draw: its seed and every club's number
    kChangeNotice,  // the notice of the published calendar's changes
};

enum class Paper { kA4, kA3 };

struct PrintChoice {
    PrintSheet sheet = PrintSheet::kCalendar;
    // The poster's paper; unset, the smaller sheet that holds it legibly.
    std::optional<Paper> paper;
};

// The names --stampa takes: "calendario", "squadre", "manifesto".
std::optional<PrintSheet> ParsePrintSheet(std::string_view name);
// "A4" or "A3", in either case.
std::optional<Paper> ParsePaper(std::string_view name);
std::string_view PaperName(Paper paper);

}  // namespace sferandi::outputs
