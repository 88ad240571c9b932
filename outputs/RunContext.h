#pragma once

// What a run adds to the season when it writes it: the header's date-time
// line, the moment the files are stamped with, the text report's optional
// part, the CSV's separator and what the printed calendar prints. Writers
// read no clock: the same season and context give the same bytes.

#include <QDate>
#include <QDateTime>
#include <optional>
#include <string>
#include <string_view>

#include "PrintChoice.h"

namespace sferandi::outputs {

struct RunContext {
    // The header's date-time line, as the reader should see it.
    std::string stamp;
    // The moment of the run, in the time it is shown in: the iCalendar
    // file's DTSTAMP, the PDF's and the spreadsheet's creation date (all in
    // UTC), the JSON's "generato" and the printed calendars' "Compilato"
    // (with its offset).
    QDateTime generated;
    // The per-team summary in the text report (the JSON always has it).
    bool teamSummary = false;
    // Between the CSV's fields: ',' (RFC 4180) or ';', what spreadsheets
    // set to a locale with the decimal comma split on when a file is opened.
    char csvSeparator = ',';
    // What the printed calendar prints (the other formats ignore it).
    PrintChoice print;
    // The notice of changes: those recorded since this day, or all.
    std::optional<QDate> noticeSince;
};

// A run made now, on the machine's clock and in its time zone: `stamp` is
// the clock's reading as the header shows it.
RunContext ClockContext(std::string stamp);

// A run whose stamp is given, so that every format is the same from run to
// run: the moment is the stamp read as a date and time in UTC
// ("16/12/2026 10:00:00" or "2026-12-16T10:00:00"), or the start of 1970
// when it is not one.
RunContext StampedContext(std::string_view stamp);

}  // namespace sferandi::outputs
