// JSON string literals: the exact escapes, and that Qt's JSON parser reads
// every literal back as the text it was made from.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

#include <string>

#include "CaseName.h"
#include "JsonString.h"

namespace {

using namespace std::string_literals;
using sferandi::outputs::AppendJsonString;

// The literal is the exact output expected, with its surrounding quotes.
struct StringCase {
    std::string name;
    std::string text;
    std::string literal;

    // Makes GoogleTest print the case's name instead of the bytes of the struct.
    friend void PrintTo(const StringCase& c, std::ostream* os) { *os << c.name; }
};

class JsonStringWriting : public ::testing::TestWithParam<StringCase> {};

// The exact comparison fixes which of several valid spellings is written; reading back shows that
// the spelling means the original text.
TEST_P(JsonStringWriting, EscapesAndReadsBack) {
    const StringCase& c = GetParam();
    std::string literal;
    AppendJsonString(literal, c.text);
    EXPECT_EQ(literal, c.literal);

    // The literal is wrapped in an array because a JSON document in Qt is built around an array or
    // an object.
    const QByteArray document = QByteArray::fromStdString("[" + literal + "]");
    QJsonParseError error{};
    const QJsonArray parsed = QJsonDocument::fromJson(document, &error).array();
    // These checks stop the test, so that the last comparison works on a single string that was
    // really parsed.
    ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    ASSERT_EQ(parsed.size(), 1);
    ASSERT_TRUE(parsed.at(0).isString());
    // Compares whole std::strings by length and content, so a zero byte inside the text does not
    // cut the comparison short.
    EXPECT_EQ(parsed.at(0).toString().toStdString(), c.text);
}

// The s suffix keeps all three characters of "A\0B", where a plain literal would end at the zero.
// Literals such as "A\x01" "B" are split because B is a hexadecimal digit and would be taken into
// the escape. Several cases mark the edges of what is escaped: U+009F is, the next character
// U+00A0 is copied; U+2027 is copied, the next one U+2028 is escaped. The last case goes up to
// U+10FFFF, the highest code point.
INSTANTIATE_TEST_SUITE_P(
    Json, JsonStringWriting,
    ::testing::Values(
        StringCase{"Plain", "Roma", "\"Roma\""},
        StringCase{"Empty", "", "\"\""},
        StringCase{"Quote", "Citt\xC3\xA0 \"Nuova\"", "\"Citt\xC3\xA0 \\\"Nuova\\\"\""},
        StringCase{"Backslash", "A\\B\\", "\"A\\\\B\\\\\""},
        StringCase{"Slash", "1/2", "\"1/2\""},
        StringCase{"Nul", "A\0B"s, "\"A\\u0000B\""},
        StringCase{"U0001", "A\x01" "B", "\"A\\u0001B\""},
        StringCase{"U001F", "A\x1F" "B", "\"A\\u001fB\""},
        StringCase{"ShortEscapes", "\b\f\n\r\t", "\"\\b\\f\\n\\r\\t\""},
        StringCase{"Delete", "A\x7F" "B", "\"A\\u007fB\""},
        StringCase{"C1ControlNextLine", "A\xC2\x85" "B", "\"A\\u0085B\""},
        StringCase{"C1ControlLast", "\xC2\x9F", "\"\\u009f\""},
        StringCase{"NoBreakSpaceCopied", "\xC2\xA0", "\"\xC2\xA0\""},
        StringCase{"LineSeparator", "A\xE2\x80\xA8" "B", "\"A\\u2028B\""},
        StringCase{"ParagraphSeparator", "\xE2\x80\xA9", "\"\\u2029\""},
        StringCase{"LeadingByteOrderMark", "\xEF\xBB\xBF" "Roma", "\"\\ufeffRoma\""},
        StringCase{"ByteOrderMarkInside", "A\xEF\xBB\xBF" "B", "\"A\\ufeffB\""},
        StringCase{"HyphenationPointCopied", "\xE2\x80\xA7", "\"\xE2\x80\xA7\""},
        StringCase{"NonLatin", "\xE6\x9D\xB1\xE4\xBA\xAC", "\"\xE6\x9D\xB1\xE4\xBA\xAC\""},
        StringCase{"BeyondTheBasicPlane", "\xF0\x9F\x98\x80 \xF4\x8F\xBF\xBF",
                   "\"\xF0\x9F\x98\x80 \xF4\x8F\xBF\xBF\""}),
    sferandi::testing::CaseName());

}  // namespace
