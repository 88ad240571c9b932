/*
 * Cuts the fuzz bytes into copies, so the result does not depend on the input buffer.
 */
#include "FuzzInput.h"

#include <string_view>

namespace sferandi::fuzz {

DriverBytes SplitFuzzInput(std::span<const std::uint8_t> data) {
    const std::string_view bytes(reinterpret_cast<const char*>(data.data()), data.size());
    const std::size_t separator = bytes.find('\xFF');
    // Without a separator the position is npos, so the whole input becomes the command line and
    // standard input stays empty.
    std::string_view commandLine = bytes.substr(0, separator);

    DriverBytes input;
    if (separator != std::string_view::npos) {
        input.standardInput.assign(bytes.substr(separator + 1));
    }
    while (!commandLine.empty()) {
        const std::size_t end = commandLine.find('\0');
        input.arguments.emplace_back(commandLine.substr(0, end));
        // The npos case is separate because npos + 1 wraps to 0: nothing would be removed and the
        // loop would never end.
        commandLine.remove_prefix(end == std::string_view::npos ? commandLine.size() : end + 1);
    }
    return input;
}

}  // namespace sferandi::fuzz
