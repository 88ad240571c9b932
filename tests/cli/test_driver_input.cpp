// What the process tests cannot see: when standard input is read at all, and
// a failed read.

#include <gtest/gtest.h>

#include <sstream>
#include <streambuf>
#include <string_view>
#include <variant>
#include <vector>

#include "DriverInput.h"

namespace {

using sferandi::cli::DriverInputError;
using sferandi::cli::DriverRequest;
using sferandi::cli::ReadDriverInput;

// An interactive user who asks for help, or names the teams, must not be
// left waiting for standard input to end.
TEST(DriverInput, ReadsStandardInputOnlyWhenNoArgumentIsATeam) {
    const std::vector<std::vector<std::string_view>> notReading = {
        {"--help"}, {"--stamp", "X", "A", "B"}, {"A", "--", "-B"}};
    for (const auto& arguments : notReading) {
        std::istringstream input("P\nQ\n");
        const auto result = ReadDriverInput(arguments, input);
        ASSERT_TRUE(std::holds_alternative<DriverRequest>(result)) << arguments.front();
        EXPECT_EQ(input.tellg(), 0) << arguments.front();
    }

    std::istringstream input("P\nQ\n");
    const std::vector<std::string_view> stampOnly = {"--stamp", "X"};
    const auto result = ReadDriverInput(stampOnly, input);
    ASSERT_TRUE(std::holds_alternative<DriverRequest>(result));
    EXPECT_EQ(std::get<DriverRequest>(result).names, (std::vector<std::string>{"P", "Q"}));
}

class FailingReads : public std::streambuf {
protected:
    int_type underflow() override { throw std::ios_base::failure("read error"); }
};

TEST(DriverInput, AFailedReadIsReportedApartFromUsageErrors) {
    FailingReads buffer;
    std::istream input(&buffer);
    const auto result = ReadDriverInput({}, input);
    ASSERT_TRUE(std::holds_alternative<DriverInputError>(result));
    const auto& error = std::get<DriverInputError>(result);
    EXPECT_EQ(error.kind, DriverInputError::Kind::kReadFailure);
    EXPECT_EQ(error.message, "Impossibile leggere l'input standard.");
}

}  // namespace
