#pragma once

// A strict RFC 4180 reader, and the calendar read from the driver's CSV.

#include <string>
#include <string_view>
#include <vector>

#include "CalendarRecord.h"

namespace sferandi::testing {

using CsvRecord = std::vector<std::string>;

// Every record must end in CR LF. A field is either quoted, with every
// quote inside doubled, or holds no quote, comma, CR or LF. Throws
// std::runtime_error, naming the byte offset, on anything else.
std::vector<CsvRecord> ReadCsv(std::string_view text);

// The calendar in the driver's CSV layout: a byte-order mark, the header
// record, one record per match, and a last "ERRORE" record when the run
// failed. Throws std::runtime_error when the text does not follow it.
CalendarRecord CalendarFromCsv(std::string_view text);

}  // namespace sferandi::testing
