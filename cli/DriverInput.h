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
// before "--"; every other argument is a team name. Standard input is read,
// one name per line, only when no argument is a team name and help is not
// asked for; it is read only as far as the answer needs (up to the first bad
// line, or the name one past the most a calendar takes), a line at a time.
DriverInput ReadDriverInput(std::span<const std::string_view> arguments,
                            std::istream& standardInput);

}  // namespace sferandi::cli
