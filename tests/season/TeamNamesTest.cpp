// The checks every team name and stamp goes through: strict UTF-8, the
// window's length limit, the roster's trimming, no line break or other
// control character inside.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "CaseName.h"
#include "TeamNames.h"
#include "RepeatedText.h"

namespace {

using namespace std::string_literals;
using sferandi::season::CheckStampText;
using sferandi::season::CleanTeamName;
using sferandi::season::TextFault;
using sferandi::testing::Repeated;

// Runs CleanTeamName over a table of raw byte strings, comparing both the fault and the cleaned
// name, and then CheckStampText over a few stamps. The two functions report through the same
// TextFault values but differ at the ends of the text: a name is trimmed before it is judged for
// line breaks, while a stamp is judged as it stands.
struct NameCase {
    std::string name;
    std::string raw;
    TextFault fault;
    std::string cleaned;  // when there is no fault

    // GoogleTest finds this by argument lookup and prints the row's name in place of its raw
    // bytes, which may be invalid UTF-8 or hundreds of bytes long.
    friend void PrintTo(const NameCase& c, std::ostream* os) { *os << c.name; }
};

class TeamNameCleaning : public ::testing::TestWithParam<NameCase> {};

TEST_P(TeamNameCleaning, TrimsOrRefuses) {
    const NameCase& c = GetParam();
    const auto result = CleanTeamName(c.raw);
    EXPECT_EQ(result.fault, c.fault);
    // With a fault the name must be empty, so a caller cannot pick up a half-cleaned one.
    EXPECT_EQ(result.name, c.cleaned);
}

// Trimming removes blanks and control bytes up to 0x20, but not a no-break space, a delete or a
// paragraph separator. The s suffix keeps the NULs that a plain literal would end at, and "\x80"
// is split from "B" because B would be read as another hex digit. The length is judged before the
// encoding: 1000 invalid bytes are too long, not bad UTF-8. Emoji take two units each, so 128 make
// 256 and are refused, while 127 and one letter make exactly 255.
INSTANTIATE_TEST_SUITE_P(
    InputText, TeamNameCleaning,
    ::testing::Values(
        NameCase{"PlainAscii", "Roma", TextFault::kNone, "Roma"},
        NameCase{"ControlCharactersAndSpacesTrimmed", "\0\x01\t \x1F Roma Nord\x20\r\n"s,
                 TextFault::kNone, "Roma Nord"},
        NameCase{"NoBreakSpaceKeptAtEnds", "\xC2\xA0Roma\xC2\xA0", TextFault::kNone,
                 "\xC2\xA0Roma\xC2\xA0"},
        NameCase{"TabInsideKept", "Roma\tNord", TextFault::kNone, "Roma\tNord"},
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
        NameCase{"CarriageReturnInside", "Due\rRighe", TextFault::kLineBreak, ""},
        NameCase{"LineSeparatorInside", "Due\xE2\x80\xA8Righe", TextFault::kLineBreak, ""},
        NameCase{"ParagraphSeparatorAtTheEnd", "Roma\xE2\x80\xA9", TextFault::kLineBreak, ""},
        NameCase{"NulInside", "Ro\0ma"s, TextFault::kControlCharacter, ""},
        NameCase{"EscapeInside", "Roma\x1B[0m", TextFault::kControlCharacter, ""},
        NameCase{"DeleteAtTheEnd", "Roma\x7F", TextFault::kControlCharacter, ""},
        NameCase{"C1ControlNextLine", "Roma\xC2\x85Nord", TextFault::kControlCharacter, ""},
        NameCase{"C1ControlLast", "Roma\xC2\x9F", TextFault::kControlCharacter, ""},
        NameCase{"ByteOrderMarkAtTheStart", "\xEF\xBB\xBF" "Roma", TextFault::kByteOrderMark,
                 ""},
        NameCase{"ByteOrderMarkAfterBlanks", " \xEF\xBB\xBF" "Roma", TextFault::kByteOrderMark,
                 ""},
        NameCase{"ByteOrderMarkInside", "Ro\xEF\xBB\xBFma", TextFault::kControlCharacter, ""},
        NameCase{"Utf16LittleEndianWithoutMark", "R\0o\0m\0a\0"s, TextFault::kControlCharacter,
                 ""},
        // The length counts UTF-16 units, as the window's field does, blanks
        // at the ends included.
        NameCase{"Longest", std::string(255, 'x'), TextFault::kNone, std::string(255, 'x')},
        NameCase{"OneCharacterTooMany", std::string(256, 'x'), TextFault::kTooLong, ""},
        NameCase{"BlanksCount", std::string(250, 'x') + std::string(6, ' '), TextFault::kTooLong, ""},
        NameCase{"LongestOfThreeByteCharacters", Repeated("\xE2\x82\xAC", 255), TextFault::kNone,
                 Repeated("\xE2\x82\xAC", 255)},
        NameCase{"TooManyThreeByteCharacters", Repeated("\xE2\x82\xAC", 256), TextFault::kTooLong,
                 ""},
        NameCase{"EmojiCountTwice", Repeated("\xF0\x9F\x98\x80", 128), TextFault::kTooLong, ""},
        NameCase{"LongestWithEmoji", Repeated("\xF0\x9F\x98\x80", 127) + "x", TextFault::kNone,
                 Repeated("\xF0\x9F\x98\x80", 127) + "x"},
        NameCase{"LongNotUtf8", std::string(1000, '\xFF'), TextFault::kTooLong, ""}),
    sferandi::testing::CaseName());

TEST(StampText, IsUsedAsGivenWhenItIsOneLineOfUtf8) {
    // An empty stamp has no fault, just as blanks around the text in the next check have none.
    EXPECT_EQ(CheckStampText(""), TextFault::kNone);
    EXPECT_EQ(CheckStampText("  15/12/2026 ore 17:05 \t"), TextFault::kNone);
    EXPECT_EQ(CheckStampText("luned\xC3\xAC"), TextFault::kNone);
    // 0xC3 opens a two-byte character, and the text ends before its second byte.
    EXPECT_EQ(CheckStampText("luned\xC3"), TextFault::kNotUtf8);
    // An overlong form of the slash: strict UTF-8 allows only the one-byte 0x2F for it.
    EXPECT_EQ(CheckStampText("\xC0\xAF"), TextFault::kNotUtf8);
    // Unlike a name, a stamp is not trimmed: a trailing line end is refused.
    EXPECT_EQ(CheckStampText("15/12/2026\n"), TextFault::kLineBreak);
    // A carriage return counts as a line break by itself, without a line feed.
    EXPECT_EQ(CheckStampText("15/12/2026\r"), TextFault::kLineBreak);
}

}  // namespace
