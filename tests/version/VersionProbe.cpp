// A tiny program that reads its own version as the application does and
// prints "major minor release build result". The four numbers start as the
// first four arguments (0 when not given), which shows the outputs that were
// left alone. With --application first, the application object exists
// during the read, as in the program.

#include <QCoreApplication>

#include <array>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "Unitutils.h"

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    std::optional<QCoreApplication> application;
    if (!arguments.empty() && arguments.front() == "--application") {
        application.emplace(argc, argv);
        arguments.erase(arguments.begin());
    }
    std::array<std::uint16_t, 4> parts{};
    for (std::size_t i = 0; i < parts.size() && i < arguments.size(); ++i)
        parts[i] = static_cast<std::uint16_t>(std::stoul(arguments[i]));

    const bool result = sferandi::GetExeVersion(parts[0], parts[1], parts[2], parts[3]);
    std::printf("%u %u %u %u %s\n", unsigned{parts[0]}, unsigned{parts[1]}, unsigned{parts[2]},
                unsigned{parts[3]}, result ? "true" : "false");
    return 0;
}
