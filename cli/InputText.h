#pragma once

// Checks on the raw bytes the driver receives as team names and as the
// header's date-time stamp.

#include <string>
#include <string_view>

namespace sferandi::cli {

// What keeps a piece of text from being used, if anything.
enum class TextFault { kNone, kNotUtf8, kLineBreak };

// A team name as the roster would store it: trimmed of every character with
// code 32 or below at both ends. An empty name carries no fault; the caller
// skips it, as the roster skips a blank entry.
struct TeamNameText {
    TextFault fault = TextFault::kNone;
    std::string name;
};

// The text must be well-formed UTF-8 and, once trimmed, hold no CR or LF:
// a name is one line of the report.
TeamNameText CleanTeamName(std::string_view raw);

// The stamp is written as given, so it only has to be one line of UTF-8.
TextFault CheckStampText(std::string_view raw);

}  // namespace sferandi::cli
