#pragma once

// Runs a program as a real child process, feeding its standard input and
// collecting both of its outputs and how it ended.

#include <string>
#include <string_view>
#include <vector>

namespace sferandi::testing {

struct ProcessOutcome {
    bool exited = false;   // false: ended by a signal
    int exitStatus = -1;   // when exited
    int signal = 0;        // when not exited
    std::string standardOutput;
    std::string standardError;
};

// Files the child reads as standard input or writes as standard output
// instead of the pipes: what no pipe can be, such as a directory, an input
// that never ends (/dev/zero) or an output that takes nothing (/dev/full).
struct StandardFiles {
    std::string input;   // empty: `standardInput` through a pipe
    std::string output;  // empty: collected into standardOutput
};

// `environment` holds NAME=VALUE entries that override or add to the test's
// own environment, and bare NAME entries that remove a variable from it. Throws std::system_error when the child cannot be started.
ProcessOutcome RunProcess(const std::string& program, const std::vector<std::string>& arguments,
                          std::string_view standardInput,
                          const std::vector<std::string>& environment = {},
                          const StandardFiles& files = {});

}  // namespace sferandi::testing
