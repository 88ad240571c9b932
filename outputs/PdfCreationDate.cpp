#include "PdfCreationDate.h"

namespace sferandi::outputs {

namespace {

constexpr char kKey[] = "/CreationDate (D:";
constexpr qsizetype kDigits = 14;  // yyyyMMddHHmmss

bool IsDigits(QByteArrayView text) {
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return true;
}

}  // namespace

bool SetCreationDate(QByteArray& pdf, const QDateTime& moment) {
    // The information dictionary is the first object of Qt's documents,
    // before any text of the calendar.
    const qsizetype key = pdf.indexOf(kKey);
    if (key < 0 || !moment.isValid()) {
        return false;
    }
    const qsizetype start = key + qsizetype(sizeof(kKey) - 1);
    const qsizetype end = pdf.indexOf(')', start);
    if (end < 0 || end - start < kDigits || !IsDigits(QByteArrayView(pdf).sliced(start, kDigits))) {
        return false;
    }
    // The clock's offset follows the digits: "Z" at UTC, "+01'00'" in Rome.
    // UTC is written in the same form, so the length does not change.
    const qsizetype offsetLength = end - start - kDigits;
    QByteArray offset;
    if (offsetLength == 1) {
        offset = "Z";
    } else if (offsetLength == 7) {
        offset = "+00'00'";
    } else {
        return false;
    }
    const QByteArray digits =
        moment.toUTC().toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1();
    if (digits.size() != kDigits || !IsDigits(digits)) {
        return false;
    }
    pdf.replace(start, end - start, digits + offset);
    return true;
}

}  // namespace sferandi::outputs
