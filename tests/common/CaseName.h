#pragma once

// Names each row of a parameterised GoogleTest table after the row's own
// `name` field, in test names and wherever GoogleTest prints the row.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace sferandi::testing {

struct CaseName {
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& row) const {
        return row.param.name;
    }
};

template <class Case>
auto operator<<(std::ostream& out, const Case& row) -> decltype(out << row.name) {
    return out << row.name;
}

}  // namespace sferandi::testing
