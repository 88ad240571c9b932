// The build tool's input: four-part version numbers and the description of
// a record, and records too long for their 16-bit lengths.

#include <gtest/gtest.h>

#include <optional>

#include "CaseName.h"
#include "VersionDescription.h"
#include "VersionRecord.h"

namespace sferandi::testing {
namespace {

// Rows print by name (found through argument-dependent lookup).
using sferandi::testing::operator<<;

using version::ParseVersionDescription;
using version::ParseVersionNumber;
using version::VersionNumber;

struct NumberCase {
    const char* name;
    const char* text;
    // Holds nothing when the text has to be refused.
    std::optional<std::array<std::uint16_t, 4>> parts;
};

class VersionNumberTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(VersionNumberTest, Parses) {
    const NumberCase& row = GetParam();
    const auto number = ParseVersionNumber(QString::fromLatin1(row.text));
    // Compares acceptance first and stops on a mismatch, so the expected parts are dereferenced
    // below only when they exist.
    ASSERT_EQ(number.has_value(), row.parts.has_value());
    if (number) {
        EXPECT_EQ(number->parts, *row.parts);
    }
}

using Parts = std::array<std::uint16_t, 4>;

// A part is plain decimal digits from 0 to 65535, so 65536 is the first value refused. Leading
// zeros do not switch to octal: "015" is 15, not 13. A sign, a blank, a letter or an empty part
// refuses the whole text, as does any number of parts other than four.
INSTANTIATE_TEST_SUITE_P(
    VersionDescription, VersionNumberTest,
    ::testing::Values(NumberCase{"ProjectVersion", "1.0.0.0", Parts{1, 0, 0, 0}},
                      NumberCase{"LargestParts", "65535.1.65535.2", Parts{65535, 1, 65535, 2}},
                      NumberCase{"LeadingZeros", "02.015.3.01017", Parts{2, 15, 3, 1017}},
                      NumberCase{"PartTooLarge", "1.65536.0.0", std::nullopt},
                      NumberCase{"ThreeParts", "1.0.0", std::nullopt},
                      NumberCase{"FiveParts", "1.0.0.0.0", std::nullopt},
                      NumberCase{"EmptyPart", "1..0.0", std::nullopt},
                      NumberCase{"Sign", "+1.0.0.0", std::nullopt},
                      NumberCase{"Negative", "-1.0.0.0", std::nullopt},
                      NumberCase{"Blank", " 1.0.0.0", std::nullopt},
                      NumberCase{"Letters", "1.0.0.0a", std::nullopt},
                      NumberCase{"Empty", "", std::nullopt}),
    CaseName());

TEST(VersionDescription, NumbersAndEntriesComeFromTheLines) {
    QString error;
    const auto resource = ParseVersionDescription(
        "CompanyName=Gli autori di Sferandi\r\n"
        "FileVersion=2.15.3.1017\n"
        "ProductVersion=9.8.7.6\n"
        "\n"
        "Comments=a=b@example.org\n",
        &error);
    ASSERT_TRUE(resource.has_value()) << error.toStdString();
    EXPECT_EQ(resource->fileVersion.parts, (Parts{2, 15, 3, 1017}));
    EXPECT_EQ(resource->productVersion.parts, (Parts{9, 8, 7, 6}));
    // The order is compared too: entries stay in the order of their lines. Both versions remain
    // here as text besides being parsed into numbers.
    const std::vector<std::pair<QString, QString>> expected{
        {"CompanyName", "Gli autori di Sferandi"},
        {"FileVersion", "2.15.3.1017"},
        {"ProductVersion", "9.8.7.6"},
        {"Comments", "a=b@example.org"}};
    EXPECT_EQ(resource->strings, expected);
}

struct BadDescription {
    const char* name;
    const char* text;
    // Only a part of the message, so the wording around it can change without breaking the row.
    const char* reason;
};

class BadDescriptionTest : public ::testing::TestWithParam<BadDescription> {};

TEST_P(BadDescriptionTest, IsRefusedWithItsReason) {
    const BadDescription& row = GetParam();
    QString error;
    EXPECT_FALSE(ParseVersionDescription(row.text, &error).has_value());
    EXPECT_TRUE(error.contains(QString::fromLatin1(row.reason))) << error.toStdString();
}

// The last three descriptions also lack ProductVersion, and EmptyKey lacks FileVersion too, yet
// the reason expected is the faulty line. Checking for missing versions before reading the lines
// would break these rows.
INSTANTIATE_TEST_SUITE_P(
    VersionDescription, BadDescriptionTest,
    ::testing::Values(
        BadDescription{"NoFileVersion", "ProductVersion=1.0.0.0\n", "FileVersion is missing"},
        BadDescription{"NoProductVersion", "FileVersion=1.0.0.0\n", "ProductVersion is missing"},
        BadDescription{"BadFileVersion", "FileVersion=1.0\nProductVersion=1.0.0.0\n",
                       "FileVersion \"1.0\" is not a version"},
        BadDescription{"LineWithoutEquals", "FileVersion=1.0.0.0\nSferandi\n", "\"Sferandi\" is not a Key=Value"},
        BadDescription{"EmptyKey", "=Sferandi\n", "is not a Key=Value"},
        BadDescription{"KeyTwice", "FileVersion=1.0.0.0\nFileVersion=2.0.0.0\n", "FileVersion is given twice"}),
    CaseName());

// Every block length is 16 bits: a record that would need more is refused
// rather than written with lengths that wrapped around.
TEST(VersionRecord, RecordBeyondSixtyFourKiBIsRefused) {
    version::VersionResource resource;
    // Text is stored as UTF-16, so 20000 characters take 40000 bytes, which still fits below the
    // 16-bit limit of 65535.
    resource.strings = {{"Comments", QString(20000, u'x')}};
    EXPECT_TRUE(version::BuildVersionRecord(resource).has_value());
    // A second text of the same size brings the total above 80000 bytes. Each entry would fit by
    // itself; it is the blocks enclosing both that cannot state their length.
    resource.strings.emplace_back("LegalCopyright", QString(20000, u'y'));
    EXPECT_FALSE(version::BuildVersionRecord(resource).has_value());
}

}  // namespace
}  // namespace sferandi::testing
