#pragma once

// Turns the command line, and standard input when the command line names no
// team, into what the driver is to do, or into the message that says why it
// cannot. Nothing here writes anywhere, so any bytes can be fed through it.

#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "OutputFormat.h"

namespace sferandi::cli {

struct DriverRequest {
    bool showHelp = false;
    // Trimmed, well-formed UTF-8 of at most kMaxNameLength characters, free
    // of control characters but the tab, and in the order given (position =
    // team index); their count is one the calendar accepts. Empty for help.
    std::vector<std::string> names;
    // The header's date-time line as given; without it the clock is read.
    std::optional<std::string> stamp;
    OutputFormat format = OutputFormat::kText;
};

struct DriverInputError {
    enum class Kind { kUsage, kReadFailure };
    Kind kind = Kind::kUsage;
    // Italian, one line, without the program's name in front.
    std::string message;
};

using DriverInput = std::variant<DriverRequest, DriverInputError>;

// `arguments` leaves out the program's own name. Options may come anywhere
// before "--"; every other argument is a team name. Standard input is read,
// one name per line, only when no argument is a team name and help is not
// asked for; it is read only as far as the answer needs (up to the first bad
// line, or the name one past the most a calendar takes), a line at a time.
DriverInput ReadDriverInput(std::span<const std::string_view> arguments,
                            std::istream& standardInput);

}  // namespace sferandi::cli
