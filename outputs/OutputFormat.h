#pragma once

// The forms in which the driver writes the calendar, chosen with --formato.

#include <optional>
#include <string>
#include <string_view>

namespace sferandi::cli {

enum class OutputFormat {
    kText,  // the report, line for line as the window shows it
    kCsv,   // one match per row, for spreadsheets
    kJson,  // the whole calendar as one object, for programs
    kIcs,   // one calendar event per match, for phones and calendar programs
    kPdf,   // a printable A4 calendar
    kHtml,  // the printable calendar as one web page
};

// The format's name on the command line: "testo", "csv", "json", "ics",
// "pdf" or "html".
std::string_view OutputFormatName(OutputFormat format);

// Every format's name in Italian list form, "testo, csv, json e ics", for
// the messages.
std::string OutputFormatList();

// The format named exactly (lower case) by `name`, if any.
std::optional<OutputFormat> ParseOutputFormat(std::string_view name);

}  // namespace sferandi::cli
