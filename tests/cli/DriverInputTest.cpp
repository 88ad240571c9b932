// What the driver's whole runs do not show: when standard input is read at
// all, how much of it, and a failed read.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <sstream>
#include <streambuf>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "CaseName.h"
#include "DriverInput.h"
#include "RowInput.h"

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
    EXPECT_EQ(std::get<DriverRequest>(result).asked.teams, (std::vector<std::string>{"P", "Q"}));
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

// An input that goes on far beyond anything the driver needs to read (as
// `yes` or /dev/urandom would, but ending, so that a reader that takes it
// all fails instead of hanging): `head`, then `pattern` over and over.
// Counts the bytes handed out.
class LongInput : public std::streambuf {
public:
    LongInput(std::string head, std::string pattern) : head_(std::move(head)), pattern_(std::move(pattern)) {}

    std::size_t BytesRead() const { return served_; }

protected:
    int_type underflow() override {
        if (served_ >= kLength) {
            return traits_type::eof();
        }
        for (char& byte : chunk_) {
            byte = position_ < head_.size()
                       ? head_[position_]
                       : pattern_[(position_ - head_.size()) % pattern_.size()];
            ++position_;
        }
        served_ += chunk_.size();
        setg(chunk_.data(), chunk_.data(), chunk_.data() + chunk_.size());
        return traits_type::to_int_type(chunk_.front());
    }

private:
    static constexpr std::size_t kLength = 16 << 20;
    std::string head_;
    std::string pattern_;
    std::array<char, 4096> chunk_{};
    std::size_t position_ = 0;
    std::size_t served_ = 0;
};

std::string RandomBytes(std::size_t size) {
    std::string bytes;
    std::uint32_t seed = 12345;
    for (std::size_t i = 0; i < size; ++i) {
        seed = seed * 1664525u + 1013904223u;
        bytes.push_back(static_cast<char>(seed >> 24));
    }
    return bytes;
}

struct LongInputCase {
    std::string name;
    std::string head;
    sferandi::testing::RowInput pattern;
    std::string message;  // empty: any refusal

    friend void PrintTo(const LongInputCase& c, std::ostream* os) { *os << c.name; }
};

class StandardInputStream : public ::testing::TestWithParam<LongInputCase> {};

// The answer comes from the first lines: reading stops at the first bad line,
// at a line longer than a name can be, or at the 41st name.
TEST_P(StandardInputStream, StopsAtTheFirstLineThatDecides) {
    const LongInputCase& c = GetParam();
    LongInput buffer(c.head, c.pattern());
    std::istream input(&buffer);
    const auto result = ReadDriverInput({}, input);
    ASSERT_TRUE(std::holds_alternative<DriverInputError>(result));
    const auto& error = std::get<DriverInputError>(result);
    EXPECT_EQ(error.kind, DriverInputError::Kind::kUsage);
    if (!c.message.empty()) {
        EXPECT_EQ(error.message, c.message);
    }
    EXPECT_LE(buffer.BytesRead(), 64u * 1024u);
}

const std::string kTooManyTeams =
    "Numero di squadre non valido: pi\xC3\xB9 di 40. Un campionato richiede da 2 a 40 squadre.";

INSTANTIATE_TEST_SUITE_P(
    DriverInput, StandardInputStream,
    ::testing::Values(
        LongInputCase{"ZeroBytes", "", std::string(1, '\0'),
                      "La riga 1 dell'input standard supera i 255 caratteri ammessi per un nome."},
        LongInputCase{"OneEndlessName", "A\nB\n", "x",
                      "La riga 3 dell'input standard supera i 255 caratteri ammessi per un nome."},
        LongInputCase{"NamesWithoutEnd", "", "y\n", kTooManyTeams},
        LongInputCase{"BlankLinesBetweenNames", "", "\r\n \nSquadra\n\t\n", kTooManyTeams},
        LongInputCase{"BadLineBeforeTheFortyFirstName", "A\nB\n\xFF\n", "y\n",
                      "La riga 3 dell'input standard non \xC3\xA8 testo UTF-8 valido."},
        LongInputCase{"RandomBytes", "",
                      sferandi::testing::RowInput::MadeBy([] { return RandomBytes(1 << 20); }), ""}),
    sferandi::testing::CaseName());

}  // namespace
