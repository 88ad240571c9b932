#pragma once

#include <string>

#include <gtest/gtest.h>

namespace sferandi::testing {

// Names each row of a parameterised test after the `name` of its case.
struct CaseName {
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& row) const {
        return row.param.name;
    }
};

}  // namespace sferandi::testing
