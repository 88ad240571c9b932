#pragma once

// The forms in which a season can be written, and what a front end needs to
// know of each: its name on the command line, its label in a menu, the
// extension and MIME type of its file, and whether it needs dates.

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace sferandi::outputs {

enum class OutputFormat {
    kText,  // the report, line for line as the window shows it
    kCsv,   // one match per row, for spreadsheets
    kJson,  // the whole calendar as one object, for programs
    kIcs,   // one calendar event per match, for phones and calendar programs
    kPdf,   // a printable A4 calendar
    kHtml,  // the printable calendar as one web page
    kXlsx,  // a spreadsheet with typed cells: the matches, the grid, the summary
};

struct FormatInfo {
    OutputFormat format;
    // The name --formato takes: "testo", "csv", "json", "ics", "pdf", "html",
    // "xlsx".
    std::string_view name;
    // What a reader calls it, in Italian: "Testo", "Foglio di calcolo (CSV)"...
    std::string_view label;
    // The file's extension, without the dot.
    std::string_view extension;
    std::string_view mimeType;
    // A format that places matches in time (iCalendar) cannot be written
    // without the matchdays' dates.
    bool needsDates = false;
    // A file of bytes that mean nothing on a terminal (the PDF, the
    // spreadsheet): the driver never writes one there.
    bool binary = false;
};

// Every format, in the order the messages list them.
std::span<const FormatInfo> OutputFormats();

const FormatInfo& InfoOf(OutputFormat format);

// The format's name on the command line.
std::string_view OutputFormatName(OutputFormat format);

// Every format's name in Italian list form, "testo, csv, json, ics, pdf,
// html e xlsx", for the messages.
std::string OutputFormatList();

// The format named exactly (lower case) by `name`, if any.
std::optional<OutputFormat> ParseOutputFormat(std::string_view name);

}  // namespace sferandi::outputs
