// The checks every team name and stamp goes through: strict UTF-8, the
// roster's trimming, no line break inside.

#include <gtest/gtest.h>

#include <string>

#include "CaseName.h"
#include "InputText.h"

namespace {

using namespace std::string_literals;
using sferandi::cli::CheckStampText;
using sferandi::cli::CleanTeamName;
using sferandi::cli::TextFault;

// One row of the table: `raw` goes into CleanTeamName, and both the fault and the name that come
// back are compared. A row that expects a fault has an empty `cleaned`, so a refusal must not hand
// back a partial name.
struct NameCase {
    std::string name;
    std::string raw;
    TextFault fault;
    std::string cleaned;  // when there is no fault

    // GoogleTest finds this friend by argument-dependent lookup and shows the row by its name;
    // without it a failure could print the struct as raw bytes.
    friend void PrintTo(const NameCase& c, std::ostream* os) { *os << c.name; }
};

class TeamNameCleaning : public ::testing::TestWithParam<NameCase> {};

TEST_P(TeamNameCleaning, TrimsOrRefuses) {
    const NameCase& c = GetParam();
    const auto result = CleanTeamName(c.raw);
    EXPECT_EQ(result.fault, c.fault);
    EXPECT_EQ(result.name, c.cleaned);
}

// The s suffix keeps the leading NUL, which would end a plain literal at once. "A\x80" "B" is
// split because B is a hex digit and would join the escape. The limits are exact: F4 8F BF BF is
// U+10FFFF, the last code point, and F4 90 80 80 would be U+110000. The three overlong rows all
// spell U+002F, in two, three and four bytes.
INSTANTIATE_TEST_SUITE_P(
    InputText, TeamNameCleaning,
    ::testing::Values(
        NameCase{"PlainAscii", "Roma", TextFault::kNone, "Roma"},
        NameCase{"ControlCharactersAndSpacesTrimmed", "\0\x01\t \x1F Roma Nord\x7F\x20\r\n"s,
                 TextFault::kNone, "Roma Nord\x7F"},
        NameCase{"NoBreakSpaceKeptAtEnds", "\xC2\xA0Roma\xC2\xA0", TextFault::kNone,
                 "\xC2\xA0Roma\xC2\xA0"},
        NameCase{"LeadingByteOrderMarkKept", "\xEF\xBB\xBF" "Roma", TextFault::kNone,
                 "\xEF\xBB\xBF" "Roma"},
        NameCase{"TwoThreeAndFourByteCharacters", "Citt\xC3\xA0 \xE2\x82\xAC \xF0\x9F\x98\x80",
                 TextFault::kNone, "Citt\xC3\xA0 \xE2\x82\xAC \xF0\x9F\x98\x80"},
        NameCase{"HighestCodePoint", "\xF4\x8F\xBF\xBF", TextFault::kNone, "\xF4\x8F\xBF\xBF"},
        NameCase{"OnlyBlanksGiveAnEmptyName", " \t\r\n ", TextFault::kNone, ""},
        NameCase{"OverlongTwoBytes", "A\xC0\xAF", TextFault::kNotUtf8, ""},
        NameCase{"OverlongThreeBytes", "A\xE0\x80\xAF", TextFault::kNotUtf8, ""},
        NameCase{"OverlongFourBytes", "A\xF0\x80\x80\xAF", TextFault::kNotUtf8, ""},
        NameCase{"Surrogate", "A\xED\xA0\x80", TextFault::kNotUtf8, ""},
        NameCase{"BeyondHighestCodePoint", "A\xF4\x90\x80\x80", TextFault::kNotUtf8, ""},
        NameCase{"LoneContinuationByte", "A\x80" "B", TextFault::kNotUtf8, ""},
        NameCase{"CutOffAtTheEnd", "Citt\xC3", TextFault::kNotUtf8, ""},
        NameCase{"InvalidBytesAmongBlanks", "  \xFF  ", TextFault::kNotUtf8, ""},
        NameCase{"LineFeedInside", "Due\nRighe", TextFault::kLineBreak, ""},
        NameCase{"CarriageReturnInside", "Due\rRighe", TextFault::kLineBreak, ""}),
    sferandi::testing::CaseName());

TEST(StampText, IsUsedAsGivenWhenItIsOneLineOfUtf8) {
    EXPECT_EQ(CheckStampText(""), TextFault::kNone);
    EXPECT_EQ(CheckStampText("  15/12/2026 ore 17:05 \t"), TextFault::kNone);
    // C3 AC is one two-byte character; the next line drops its second byte, leaving a lead byte
    // with nothing to continue it.
    EXPECT_EQ(CheckStampText("luned\xC3\xAC"), TextFault::kNone);
    EXPECT_EQ(CheckStampText("luned\xC3"), TextFault::kNotUtf8);
    EXPECT_EQ(CheckStampText("\xC0\xAF"), TextFault::kNotUtf8);
    // Unlike a name, a stamp is not trimmed: a trailing line end is refused.
    EXPECT_EQ(CheckStampText("15/12/2026\n"), TextFault::kLineBreak);
    EXPECT_EQ(CheckStampText("15/12/2026\r"), TextFault::kLineBreak);
}

}  // namespace
