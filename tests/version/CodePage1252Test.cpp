// Narrow copies of the record's text: UTF-16 to Windows-1252.

#include <gtest/gtest.h>

#include "CodePage1252.h"
#include "CaseName.h"

namespace sferandi::testing {
namespace {

// Rows print by name (found through argument-dependent lookup).
using sferandi::testing::operator<<;

// A row pairs one UTF-16 unit with the byte expected for it, and the single test below runs once
// per row. Units are converted one at a time, so half of a surrogate pair becomes a question mark.
struct Unit {
    const char* name;
    char16_t unit;
    unsigned char byte;
};

class CodePage1252Test : public ::testing::TestWithParam<Unit> {};

TEST_P(CodePage1252Test, MapsTheUnit) {
    // Where char is signed, 0xE0 would compare as -32 without the cast.
    EXPECT_EQ(static_cast<unsigned char>(platform::ToCodePage1252(GetParam().unit)), GetParam().byte);
}

// Byte 0x80 belongs to the euro sign, so U+0080 has no byte of its own and gives '?', while U+0081
// keeps 0x81, a byte with no character assigned.
INSTANTIATE_TEST_SUITE_P(
    CodePage1252, CodePage1252Test,
    ::testing::Values(Unit{"Ascii", u'S', 'S'}, Unit{"Terminator", u'\0', 0x00},
                      Unit{"AGrave", u'\u00E0', 0xE0}, Unit{"NoBreakSpace", u'\u00A0', 0xA0},
                      Unit{"YDiaeresis", u'\u00FF', 0xFF}, Unit{"Euro", u'\u20AC', 0x80},
                      Unit{"SingleLowQuote", u'\u201A', 0x82}, Unit{"CapitalYDiaeresis", u'\u0178', 0x9F},
                      Unit{"UndefinedByteControl", u'\u0081', 0x81}, Unit{"OtherC1Control", u'\u0080', '?'},
                      Unit{"ABar", u'\u0101', '?'}, Unit{"HighSurrogate", u'\xD83D', '?'},
                      Unit{"LastUnit", u'\xFFFF', '?'}),
    CaseName());

}  // namespace
}  // namespace sferandi::testing
