/*
 * Builds the report a test expects by copying a fixture file and replacing each braced key with
 * the stamp or a team's name. The file is read whole, then scanned once from left to right,
 * copying the text between keys as it stands. A key that cannot be resolved throws, so a mistake
 * in a fixture is not taken for a difference in the report.
 */
#include "ExpectedReport.h"

#include <charconv>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace sferandi::testing {

namespace {

std::string ReadFixture(std::string_view fixtureFile) {
    const std::string path = std::string(SFERANDI_EXPECTED_REPORTS) + "/" + std::string(fixtureFile);
    // Binary mode keeps the line ends exactly as stored on every platform.
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw std::runtime_error("cannot read " + path);
    }
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::string_view Placeholder(std::string_view key, std::string_view stamp,
                             const std::vector<std::string>& names) {
    if (key == "stamp") {
        return stamp;
    }
    std::size_t team = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), team);
    // The key must be a number to its last character and lie within the list: with two names \"1\"
    // gives the second, while \"2\", \"1x\" and an empty key throw.
    if (error != std::errc() || end != key.data() + key.size() || team >= names.size()) {
        throw std::runtime_error("fixture placeholder {" + std::string(key) + "} has no value");
    }
    return names[team];
}

}  // namespace

std::string ExpectedReport(std::string_view fixtureFile, std::string_view stamp,
                           const std::vector<std::string>& names) {
    const std::string pattern = ReadFixture(fixtureFile);
    // Filled from the pattern, never from the result, so a name that looks
    // like a placeholder stays as it is.
    std::string report;
    std::size_t at = 0;
    while (at < pattern.size()) {
        const std::size_t open = pattern.find('{', at);
        // The closing brace is sought from the opening one, so a stray closing brace before it is
        // copied as text.
        const std::size_t close = pattern.find('}', open);
        if (open == std::string::npos || close == std::string::npos) {
            report.append(pattern, at);
            break;
        }
        report.append(pattern, at, open - at);
        report.append(Placeholder(std::string_view(pattern).substr(open + 1, close - open - 1),
                                  stamp, names));
        at = close + 1;
    }
    return report;
}

}  // namespace sferandi::testing
