#pragma once

// How the fuzz target reads its bytes as a command line and a standard
// input, so that every input is a call the driver could receive.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace sferandi::fuzz {

struct DriverBytes {
    std::vector<std::string> arguments;
    std::string standardInput;
};

// The bytes before the first 0xFF are the command line: each NUL ends an
// argument (an argument can hold no NUL, as in a real argv), and bytes after
// the last NUL form one more. The bytes after the first 0xFF are standard
// input. "A\0B" gives the arguments A and B; "\0" one empty argument;
// "\xFF" "A\nB" no argument and two lines of input.
DriverBytes SplitFuzzInput(std::span<const std::uint8_t> data);

}  // namespace sferandi::fuzz
