#pragma once

// The input of a table row, made only when the row runs. GoogleTest copies
// every row of a table several times while it registers the tests, in each
// process that runs any one of them, and CTest gives every test a process
// of its own: a row that held megabytes as a plain string would cost every
// test of the binary those copies.

#include <functional>
#include <string>
#include <utility>

namespace sferandi::testing {

class RowInput {
public:
    // A small input, as it is.
    RowInput(std::string text = {}) : make_([text = std::move(text)] { return text; }) {}
    RowInput(const char* text) : RowInput(std::string(text)) {}

    // A large input, made by `make` each time the row runs.
    static RowInput MadeBy(std::function<std::string()> make) {
        RowInput input;
        input.make_ = std::move(make);
        return input;
    }

    std::string operator()() const { return make_(); }

private:
    std::function<std::string()> make_;
};

}  // namespace sferandi::testing
