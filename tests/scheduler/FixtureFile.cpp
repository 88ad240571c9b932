/*
 * Turns a fixture's bytes into lines a test can compare, the same on every platform.
 */
#include "FixtureFile.h"

#include <fstream>
#include <stdexcept>

namespace sferandi::testing {

std::vector<std::string> ReadFixtureLines(std::string_view fileName) {
    const std::string path = std::string(SFERANDI_SCHEDULER_FIXTURE_DIR) + "/" +
                             std::string(fileName);
    // Binary mode turns off newline translation, so any '\r' reaches the loop below.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read fixture " + path);
    }
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) {
        // Blank lines arrive empty, and back() on an empty string is undefined.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        lines.push_back(line);
    }
    return lines;
}

}  // namespace sferandi::testing
