/*
 * Keeps what is known of each output format in one constant table, from which the other functions
 * read. Lookups by enumerator or by name scan it from the start, and its order is also the order
 * of the list shown in messages.
 */
#include "OutputFormat.h"

#include <array>

namespace sferandi::outputs {

namespace {

// The last two fields are needsDates and binary, false when omitted, so an entry that sets only
// binary must spell out the false before it.
constexpr std::array<FormatInfo, 7> kFormats = {{
    {OutputFormat::kText, "testo", "Testo", "txt", "text/plain; charset=utf-8"},
    {OutputFormat::kCsv, "csv", "Foglio di calcolo (CSV)", "csv", "text/csv; charset=utf-8"},
    {OutputFormat::kJson, "json", "Dati per programmi (JSON)", "json", "application/json"},
    {OutputFormat::kIcs, "ics", "Calendario (iCalendar)", "ics", "text/calendar; charset=utf-8",
     true},
    {OutputFormat::kPdf, "pdf", "Documento da stampare (PDF)", "pdf", "application/pdf", false,
     true},
    {OutputFormat::kHtml, "html", "Pagina web (HTML)", "html", "text/html; charset=utf-8"},
    {OutputFormat::kXlsx, "xlsx", "Foglio di calcolo (XLSX)", "xlsx",
     "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet", false, true},
}};

}  // namespace

// The span points into the constant table, so it stays valid for the whole run.
std::span<const FormatInfo> OutputFormats() { return kFormats; }

const FormatInfo& InfoOf(OutputFormat format) {
    for (const FormatInfo& info : kFormats) {
        if (info.format == format) {
            return info;
        }
    }
    return kFormats.front();  // every enumerator has its entry
}

std::string_view OutputFormatName(OutputFormat format) { return InfoOf(format).name; }

std::string OutputFormatList() {
    std::string list;
    for (std::size_t i = 0; i < kFormats.size(); ++i) {
        if (i > 0) {
            // With seven entries, indices 1 to 5 are preceded by a comma and index 6 by " e ".
            list.append(i + 1 == kFormats.size() ? " e " : ", ");
        }
        list.append(kFormats[i].name);
    }
    return list;
}

std::optional<OutputFormat> ParseOutputFormat(std::string_view name) {
    for (const FormatInfo& info : kFormats) {
        if (name == info.name) {
            return info.format;
        }
    }
    return std::nullopt;
}

}  // namespace sferandi::outputs
