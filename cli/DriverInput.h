#pragma once

// Turns the command line, and standard input when the command line names no
// team, into what the driver is to do, or into the message that says why it
// cannot. Nothing here writes anywhere, so any bytes can be fed through it.

#include <iosfwd>
#include <span>
#include <string_view>

#include "DriverRequest.h"

namespace sferandi::cli {

// `arguments` leaves out the program's own name. Options may come anywhere
// before "--"; every other argument is a team name. Standard input is read
// to its end, one name per line, only when no argument is a team name and
// help is not asked for.
DriverInput ReadDriverInput(std::span<const std::string_view> arguments,
                            std::istream& standardInput);

}  // namespace sferandi::cli
