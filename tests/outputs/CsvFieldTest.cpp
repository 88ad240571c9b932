// One CSV field: when it is quoted, how quotes inside are doubled, and that
// a strict RFC 4180 reader gets the text back unchanged.

#include <gtest/gtest.h>

#include <string>

#include "CaseName.h"
#include "CsvField.h"
#include "CsvReader.h"

namespace {

using sferandi::outputs::AppendCsvField;
using sferandi::testing::CsvRecord;
using sferandi::testing::ReadCsv;

// One input of the suite. The name labels the case, the text is what goes in, and the field is the
// exact bytes that must come out, outer quotes included.
struct FieldCase {
    std::string name;
    std::string text;
    std::string field;  // as written

    // GoogleTest finds this by argument-dependent lookup when it prints a parameter, so a failing
    // case shows its name instead of a dump of the struct's bytes.
    friend void PrintTo(const FieldCase& c, std::ostream* os) { *os << c.name; }
};

class CsvFieldWriting : public ::testing::TestWithParam<FieldCase> {};

TEST_P(CsvFieldWriting, QuotesOnlyWhereNeededAndReadsBack) {
    const FieldCase& c = GetParam();
    // The record starts with a field of its own, so the test also shows that AppendCsvField adds
    // to the string and leaves what is there alone.
    std::string record = "1,";
    AppendCsvField(record, c.text);
    EXPECT_EQ(record, "1," + c.field);

    record += "\r\n";
    // A line break inside quotes must not end the record: "Due\nRighe" has to come back as one
    // record of two fields, not as two records.
    const std::vector<CsvRecord> read = ReadCsv(record);
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read.front(), (CsvRecord{"1", c.text}));
}

// The expected fields fix where the position matters. A space, a tab, a control character or a
// no-break space (C2 A0 in UTF-8) forces quotes at the edge where it is tested and not inside,
// while CR and LF force them inside too. A text that is a single quote becomes four: two around
// the field and the inner one doubled.
INSTANTIATE_TEST_SUITE_P(
    Csv, CsvFieldWriting,
    ::testing::Values(
        FieldCase{"Plain", "Roma", "Roma"},
        FieldCase{"Empty", "", ""},
        FieldCase{"SpaceInside", "Roma Nord", "Roma Nord"},
        FieldCase{"Comma", "Roma, Nord", "\"Roma, Nord\""},
        FieldCase{"Semicolon", "Roma;Nord", "\"Roma;Nord\""},
        FieldCase{"QuotesDoubled", "Citt\xC3\xA0 \"Nuova\"", "\"Citt\xC3\xA0 \"\"Nuova\"\"\""},
        FieldCase{"OnlyAQuote", "\"", "\"\"\"\""},
        FieldCase{"Apostrophe", "L'Aquila", "L'Aquila"},
        FieldCase{"LeadingSpace", " Roma", "\" Roma\""},
        FieldCase{"TrailingSpace", "Roma ", "\"Roma \""},
        FieldCase{"LeadingTab", "\tRoma", "\"\tRoma\""},
        FieldCase{"ControlCharacterAtTheEnd", "Roma\x01", "\"Roma\x01\""},
        FieldCase{"ControlCharacterInside", "Ro\x01ma", "Ro\x01ma"},
        FieldCase{"NoBreakSpaceAtTheStart", "\xC2\xA0Roma", "\"\xC2\xA0Roma\""},
        FieldCase{"NoBreakSpaceAtTheEnd", "Roma\xC2\xA0", "\"Roma\xC2\xA0\""},
        FieldCase{"NoBreakSpaceInside", "Roma\xC2\xA0Nord", "Roma\xC2\xA0Nord"},
        FieldCase{"LineFeed", "Due\nRighe", "\"Due\nRighe\""},
        FieldCase{"CarriageReturn", "Due\rRighe", "\"Due\rRighe\""},
        FieldCase{"NonLatin", "\xCE\x95\xCE\xBB\xCE\xBB\xCE\xAC\xCE\xB4\xCE\xB1 \xE6\x9D\xB1\xE4\xBA\xAC",
                  "\xCE\x95\xCE\xBB\xCE\xBB\xCE\xAC\xCE\xB4\xCE\xB1 \xE6\x9D\xB1\xE4\xBA\xAC"},
        FieldCase{"Emoji", "\xE2\x9A\xBD \xF0\x9F\x98\x80", "\xE2\x9A\xBD \xF0\x9F\x98\x80"},
        FieldCase{"EmojiWithComma", "\xF0\x9F\x98\x80,\xF0\x9F\x98\x80",
                  "\"\xF0\x9F\x98\x80,\xF0\x9F\x98\x80\""}),
    sferandi::testing::CaseName());

}  // namespace
