#pragma once

// Names each row of a parameterised test after the row's own name field,
// in test names and wherever GoogleTest prints the row.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace sferandi::testing {

struct RowName {
    template <class Row>
    std::string operator()(const ::testing::TestParamInfo<Row>& row) const {
        return row.param.name;
    }
};

template <class Row>
auto operator<<(std::ostream& out, const Row& row) -> decltype(out << row.name) {
    return out << row.name;
}

}  // namespace sferandi::testing
