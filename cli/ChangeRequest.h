#pragma once

// The changes to a published calendar as the command line gives them, in
// order: each match named by its matchday and one of its clubs, the club
// kept as text until the names are known; then the same changes with their
// clubs resolved, which the run records once the calendar is planned.

#include <QDate>
#include <QTime>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "CalendarChange.h"

namespace sferandi::cli {

struct ChangeItem {
    season::ChangeKind kind = season::ChangeKind::kPostponed;
    std::string label;  // the option and its value, quoted, for the messages
    std::int32_t matchday = 0;
    std::string team;   // a name or "#K"; empty for a whole matchday
    std::optional<QDate> date;
    std::optional<QTime> time;
    std::string ground;
    std::string reason;  // --motivo, right after it
    bool reasonGiven = false;
};

struct ChangeRequest {
    std::vector<ChangeItem> items;
    bool publish = false;  // --pubblica
    bool redraw = false;   // --ridisegna
    // --variazioni: the notice of the changes since a date, or of all.
    bool notice = false;
    std::optional<QDate> noticeSince;
};

// A change ready to record: its club resolved to a team index.
struct ResolvedChange {
    ChangeItem item;
    std::int32_t team = -1;
};

}  // namespace sferandi::cli
