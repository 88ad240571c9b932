#pragma once

// The text report that a calendar read back from the JSON output stands for,
// so that the text output can be checked against the structured ones.

#include <string>

#include "JsonReader.h"

namespace sferandi::testing {

// The report's lines, each ended by '\n': header with the record's stamp
// and counts, then a block per matchday and the ERRORE block.
std::string ReportFromRecord(const JsonCalendarRecord& record);

}  // namespace sferandi::testing
