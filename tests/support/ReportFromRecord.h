#pragma once

// The text report that a calendar read back from the JSON output stands for,
// so that the text output can be checked against the structured ones.

#include <string>

#include "JsonReader.h"

namespace sferandi::testing {

// The report's lines, each ended by '\n': header with `stamp` (which the
// JSON does not carry: it has the run's moment) and the record's counts,
// then a block per matchday and the ERRORE block.
std::string ReportFromRecord(const JsonCalendarRecord& record, std::string_view stamp);

}  // namespace sferandi::testing
