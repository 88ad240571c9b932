// The one way values are read from text, by the driver and the season file:
// exact shapes, existing dates and times, numbers within their limits.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "CaseName.h"
#include "ValueText.h"

namespace {

using namespace sferandi::season;

// Gives each text to the date, clock time and whole number readers together, so that a shape meant
// for one is shown to be refused by the other two. Further tests cover signed integers and 64-bit
// seeds, where values at the edge of the type must be read exactly or refused, and time zone
// names. The readers return an optional, and an empty one means the text was refused.
struct ValueCase {
    std::string name;
    std::string text;
    bool date;    // read by ParseIsoDate
    bool time;    // read by ParseClockTime
    bool number;  // read by ParseWholeNumber(1..365)
};

class ValuesRead : public ::testing::TestWithParam<ValueCase> {};

TEST_P(ValuesRead, OnlyInTheirExactShape) {
    const ValueCase& c = GetParam();
    EXPECT_EQ(ParseIsoDate(c.text).has_value(), c.date);
    EXPECT_EQ(ParseClockTime(c.text).has_value(), c.time);
    EXPECT_EQ(ParseWholeNumber(c.text, 1, 365).has_value(), c.number);
}

// The shape alone is not enough: 29 February is read in 2028, a leap year, and refused in 2027.
// Numbers may have leading zeros, so 007 is read, but neither a sign nor a space. The eleven-digit
// number exceeds 32 bits and must be refused, not wrapped to some value within 1 to 365.
INSTANTIATE_TEST_SUITE_P(
    Season, ValuesRead,
    ::testing::Values(ValueCase{"IsoDate", "2027-01-10", true, false, false},
                      ValueCase{"LeapDay", "2028-02-29", true, false, false},
                      ValueCase{"NoSuchDay", "2027-02-29", false, false, false},
                      ValueCase{"OneDigitMonth", "2027-1-10", false, false, false},
                      ValueCase{"ItalianOrder", "10/01/2027", false, false, false},
                      ValueCase{"ClockTime", "20:45", false, true, false},
                      ValueCase{"Midnight", "00:00", false, true, false},
                      ValueCase{"NoSuchHour", "24:00", false, false, false},
                      ValueCase{"OneDigitHour", "9:30", false, false, false},
                      ValueCase{"Number", "7", false, false, true},
                      ValueCase{"LeadingZeros", "007", false, false, true},
                      ValueCase{"Zero", "0", false, false, false},
                      ValueCase{"PastTheLimit", "366", false, false, false},
                      ValueCase{"Signed", "+7", false, false, false},
                      ValueCase{"Spaced", " 7", false, false, false},
                      ValueCase{"Overflowing", "99999999999", false, false, false},
                      ValueCase{"Empty", "", false, false, false}),
    sferandi::testing::CaseName());

TEST(Values, IntegersKeepTheirSignAndSeedsTheirFullRange) {
    EXPECT_EQ(ParseInteger("-3"), -3);
    EXPECT_EQ(ParseInteger("12"), 12);
    // A sign needs digits after it, and as the next check shows, it may stand only at the front.
    EXPECT_FALSE(ParseInteger("-"));
    EXPECT_FALSE(ParseInteger("1-2"));
    // 2^31, one more than a 32-bit int can hold.
    EXPECT_FALSE(ParseInteger("2147483648"));
    EXPECT_EQ(ParseWholeNumber64("18446744073709551615"), 18446744073709551615u);
    // 2^64, one past the largest seed; unsigned arithmetic would wrap it to 0.
    EXPECT_FALSE(ParseWholeNumber64("18446744073709551616"));
    EXPECT_FALSE(ParseWholeNumber64("-1"));
}

struct ZoneCase {
    std::string name;
    std::string text;
    bool zone;
};

class ZonesRead : public ::testing::TestWithParam<ZoneCase> {};

// Qt alone takes any word for a POSIX rule with no offset, so made-up names
// would silently mean UTC.
TEST_P(ZonesRead, OnlyWhenTheSystemKnowsThem) {
    EXPECT_EQ(ParseTimeZone(GetParam().text).has_value(), GetParam().zone);
}

// The refused rows include forms that mean something elsewhere: a complete POSIX rule, an
// abbreviation, and paths that lead to a real zone file. "Europe" names a folder of the zone
// database, not a zone. An offset is accepted in the form UTC+01:00, but 23 hours is beyond the
// range.
INSTANTIATE_TEST_SUITE_P(
    Season, ZonesRead,
    ::testing::Values(ZoneCase{"Iana", "Europe/Rome", true},
                      ZoneCase{"OffsetQtLists", "UTC+01:00", true},
                      ZoneCase{"Utc", "UTC", true},
                      ZoneCase{"DatabaseLink", "US/Eastern", true},
                      ZoneCase{"EtcZone", "Etc/GMT+1", true},
                      ZoneCase{"Empty", "", false},
                      ZoneCase{"Unknown", "Mars/Base", false},
                      ZoneCase{"ItalianWord", "Roma", false},
                      ZoneCase{"CityWithoutRegion", "Rome", false},
                      ZoneCase{"Abbreviation", "CEST", false},
                      ZoneCase{"RegionFolder", "Europe", false},
                      ZoneCase{"PosixRule", "EST5EDT,M3.2.0,M11.1.0", false},
                      ZoneCase{"PosixOffsetWord", "Rome1", false},
                      ZoneCase{"OffsetPastFourteenHours", "UTC+23:00", false},
                      ZoneCase{"RelativePath", "../zoneinfo/Europe/Rome", false},
                      ZoneCase{"AbsolutePath", "/usr/share/zoneinfo/Europe/Rome", false}),
    sferandi::testing::CaseName());

}  // namespace
