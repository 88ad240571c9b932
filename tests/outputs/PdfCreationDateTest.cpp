// The PDF's creation date is rewritten in place: the document keeps its
// length, so its cross-reference offsets stay right, and a document not of
// the expected shape is left as it was.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDateTime>
#include <QTimeZone>
#include <string>

#include "PdfCreationDate.h"

namespace {

using sferandi::outputs::SetCreationDate;

struct DateCase {
    std::string name;
    QByteArray before;
    QDateTime moment;
    bool changed;
    QByteArray after;  // when changed
};

const QDateTime kMoment(QDate(2027, 2, 1), QTime(10, 0, 0), QTimeZone::utc());

class CreationDate : public ::testing::TestWithParam<DateCase> {};

TEST_P(CreationDate, IsRewrittenInTheSameLength) {
    const DateCase& c = GetParam();
    const QByteArray head = "%PDF-1.4\n1 0 obj\n<<\n/Title (x)\n";
    const QByteArray tail = "\n>>\nendobj\nxref\n";
    QByteArray pdf = head + c.before + tail;
    EXPECT_EQ(SetCreationDate(pdf, c.moment), c.changed);
    EXPECT_EQ(pdf, head + (c.changed ? c.after : c.before) + tail);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, CreationDate,
    ::testing::Values(
        DateCase{"ClockAtUtc", "/CreationDate (D:20261216052139Z)", kMoment, true,
                 "/CreationDate (D:20270201100000Z)"},
        DateCase{"ClockInRome", "/CreationDate (D:20261216062139+01'00')", kMoment, true,
                 "/CreationDate (D:20270201100000+00'00')"},
        DateCase{"ClockInNewYork", "/CreationDate (D:20261216002139-05'00')", kMoment, true,
                 "/CreationDate (D:20270201100000+00'00')"},
        // The moment is written in UTC, whatever zone it was given in.
        DateCase{"MomentInRome", "/CreationDate (D:20261216052139Z)",
                 QDateTime(QDate(2027, 7, 1), QTime(15, 0), QTimeZone("Europe/Rome")), true,
                 "/CreationDate (D:20270701130000Z)"},
        DateCase{"NoCreationDate", "/Producer (Qt)", kMoment, false, {}},
        DateCase{"UnknownOffset", "/CreationDate (D:20261216052139+01)", kMoment, false, {}},
        DateCase{"NotDigits", "/CreationDate (D:2026121605213XZ)", kMoment, false, {}},
        DateCase{"Unclosed", "/CreationDate (D:20261216052139Z", kMoment, false, {}},
        DateCase{"InvalidMoment", "/CreationDate (D:20261216052139Z)", QDateTime(), false, {}},
        // A five-digit year does not fit the fourteen digits.
        DateCase{"YearTenThousand", "/CreationDate (D:20261216052139Z)",
                 QDateTime(QDate(10000, 1, 1), QTime(0, 0), QTimeZone::utc()), false, {}}),
    [](const auto& row) { return row.param.name; });

}  // namespace
